// A user's own board in the desktop program: the board files of the user's boards folder are
// read before the main window is built (XDG_DATA_HOME points the program at a folder of the
// test's); the selector lists their boards and each refused file with its first problem, and
// opens another board file; a user's board gets a form laid out by Qt layouts that binds the
// same settings record and generates the built-in board's project under the new name.
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>

#include "app/BoardSelector.h"
#include "app/UserBoardOffer.h"
#include "config/Version.h"
#include "forms/BoardSketch.h"
#include "forms/BoardView.h"
#include "platform/IniFile.h"
#include "tests/gui/FormTesting.h"

using namespace brenvale;
using namespace brenvale::test;

namespace {

// A built-in board's file under another name, without a number and not preferred: a board of
// the user's own. Its folder, heading and default project name take the new name too.
QByteArray UserCopy(const QString& folder, const QByteArray& name, const QByteArray& newName) {
  QByteArray text = ReadAll(QString(BRENVALE_SOURCE_DIR) + "/boards/" + folder + "/board.toml");
  text =
      QString::fromUtf8(text)
          .remove(QRegularExpression("^number = \\d+\\n", QRegularExpression::MultilineOption))
          .remove(QRegularExpression("^preferred = true.*\\n", QRegularExpression::MultilineOption))
          .toUtf8();
  text.replace("\"" + name + "\"", "\"" + newName + "\"");
  text.replace("\"" + name.toUpper() + "\"", "\"" + newName.toUpper() + "\"");
  return text;
}

// A board with headers headers of 40 pins each and a clock: a form taller than a screen.
QByteArray ManyHeaders(const QByteArray& name, int headers) {
  constexpr int kHeaderFields = 4 + 128;  // the card's number and the prefix's text
  const int size = 140 + kHeaderFields * headers;
  QByteArray text = "format = 1\n[board]\nname = \"" + name + "\"\nfolder = \"" + name.toUpper() +
                    "\"\nheading = \"" + name +
                    "\"\n[device]\nfamily = \"Cyclone V\"\npart = \"5CSEMA5F31C6\"\n"
                    "package = \"FBGA\"\npin-count = 896\nspeed-grade = \"6\"\n"
                    "configuration = []\n[settings]\nsize = " +
                    QByteArray::number(size) +
                    "\nfields = [\n"
                    "  { name = \"BoardId\", offset = 0, type = \"int32\" },\n"
                    "  { name = \"Size\", offset = 4, type = \"int32\" },\n"
                    "  { name = \"ProjectName\", offset = 8, type = \"text\", caption = "
                    "\"Project Name:\", default = \"many\" },\n"
                    "  { name = \"Clock\", offset = 136, type = \"flag\", caption = \"CLOCK\" },\n";
  for (int pad = 137; pad < 140; ++pad) {
    text +=
        "  { name = \"padding\", offset = " + QByteArray::number(pad) + ", type = \"padding\" },\n";
  }
  for (int header = 1; header <= headers; ++header) {
    const QByteArray n = QByteArray::number(header);
    const int offset = 140 + kHeaderFields * (header - 1);
    text += "  { name = \"Card" + n + "\", offset = " + QByteArray::number(offset) +
            ", type = \"int32\", caption = \"Header " + n + "\" },\n";
    text += "  { name = \"Prefix" + n + "\", offset = " + QByteArray::number(offset + 4) +
            ", type = \"text\", caption = \"Prefix Name:\" },\n";
  }
  text +=
      "]\n[[peripheral]]\nname = \"CLOCK\"\nfield = \"Clock\"\npins = [{ name = "
      "\"CLOCK_50\", location = \"AF14\", standard = \"3.3-V LVTTL\", direction = "
      "\"input\", clock = \"50.0 MHz\" }]\n";
  for (int header = 1; header <= headers; ++header) {
    const QByteArray n = QByteArray::number(header);
    text += "[[header]]\nname = \"GPIO" + n + "\"\nlabel = \"GPIO-" + n +
            " header\"\nkind = \"gpio40\"\ncard-field = \"Card" + n +
            "\"\nprefix-field = \"Prefix" + n + "\"\noption = \"gpio" + n +
            "\"\nstandard = \"3.3-V LVTTL\"\nvoltage = \"3.3\"\nlocations = [";
    for (int pin = 1; pin <= 40; ++pin) {
      const bool power = pin == 11 || pin == 12 || pin == 29 || pin == 30;
      text += power ? QByteArray("\"-\"") : "\"H" + n + "P" + QByteArray::number(pin) + "\"";
      text += pin < 40 ? ", " : "]\n";
    }
  }
  return text;
}

BoardId OfferedBoardNamed(const BoardOffer& offer, const std::string& name) {
  for (BoardId id : offer.Boards()) {
    if (BoardDisplayName(id) == name) return id;
  }
  return BoardId::None;
}

QStringList Rows(const BoardSelector& selector) {
  QStringList rows;
  for (int row = 0; row < selector.ListBoxMainBoard()->count(); ++row) {
    rows << selector.ListBoxMainBoard()->item(row)->text();
  }
  return rows;
}

}  // namespace

class UserBoardsTest : public QObject, public FolderBench {
  Q_OBJECT

 private slots:
  // The user's folder is read once, as the program reads it at start: a board stays defined
  // for the rest of the run.
  void initTestCase() {
    QVERIFY(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    boards_ = data_.filePath("Corvanta/Brenvale/boards");
    QVERIFY(QDir().mkpath(boards_));
    QVERIFY(WriteAll(boards_ + "/a-wren.toml", UserCopy("orvel", "Orvel", "Wren")));
    QVERIFY(WriteAll(boards_ + "/b-broken.toml", "format = 1\n[board]\nname = 3\n"));
    QVERIFY(WriteAll(boards_ + "/c-heron.toml", UserCopy("vardon", "Vardon", "Heron")));
    QVERIFY(WriteAll(boards_ + "/d-centipede.toml", ManyHeaders("Centipede", 8)));
    offer_ = OfferWithUserFolders(BoardOffer({kOrvel, kVardon}));
    wren_ = OfferedBoardNamed(offer_, "Wren");
    heron_ = OfferedBoardNamed(offer_, "Heron");
    centipede_ = OfferedBoardNamed(offer_, "Centipede");
    QVERIFY(centipede_ != BoardId::None);
    QCOMPARE(ToInt(wren_), kFirstUnnumberedUserBoard);
    QCOMPARE(ToInt(heron_), kFirstUnnumberedUserBoard + 1);
  }
  void init() { StartFresh(); }
  void cleanup() {
    owners_.clear();
    Finish();
  }

  void theSelectorListsTheUsersBoardsAndEveryRefusedFile() {
    BoardSelector selector(offer_, nullptr);
    QCOMPARE(Rows(selector), (QStringList{"Vardon", "Orvel", "Wren", "Heron", "Centipede",
                                          "b-broken.toml (unavailable)"}));
    const QListWidgetItem* broken = selector.ListBoxMainBoard()->item(5);
    QVERIFY(!(broken->flags() & Qt::ItemIsEnabled));
    QVERIFY(!(broken->flags() & Qt::ItemIsSelectable));
    QCOMPARE(broken->toolTip(), boards_ +
                                    "/b-broken.toml:3:8: \"name\" of the [board] table is a "
                                    "whole number; it must be a text in quotes");
    // A user's board shows the picture drawn from its data, within the panel.
    selector.SelectBoard(wren_);
    QCOMPARE(selector.SelectedBoardId(), wren_);
    const QPixmap picture = selector.ImageBoard()->pixmap();
    QVERIFY(!picture.isNull());
    QVERIFY(selector.PanelImage()->rect().contains(selector.ImageBoard()->geometry()));
    // A double click on the refused row chooses nothing.
    selector.ListBoxMainBoard()->setCurrentRow(5);
    QCOMPARE(selector.SelectedBoardId(), BoardId::None);
    selector.ListBoxMainBoardDblClick();
    QCOMPARE(selector.result(), int(QDialog::Rejected));
    QVERIFY(selector.ImageBoard()->pixmap().isNull());
  }

  // "Change Main Board" shows whenever another board is offered, a user's board too.
  void changeMainBoardShowsWithAnotherBoard_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("offer");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Orvel alone") << "Orvel" << QStringList{"Orvel"} << false;
    QTest::newRow("Orvel and a user's board") << "Orvel" << QStringList{"Orvel", "Wren"} << true;
    QTest::newRow("a user's board alone") << "Wren" << QStringList{"Wren"} << false;
    QTest::newRow("a user's board and Orvel") << "Wren" << QStringList{"Orvel", "Wren"} << true;
    QTest::newRow("two users' boards") << "Heron" << QStringList{"Wren", "Heron"} << true;
  }
  void changeMainBoardShowsWithAnotherBoard() {
    QFETCH(QString, form);
    QFETCH(QStringList, offer);
    QFETCH(bool, shown);
    std::vector<BoardId> ids;
    for (const QString& name : offer) ids.push_back(OfferedBoardNamed(offer_, name.toStdString()));
    BoardForm& opened = Open(OfferedBoardNamed(offer_, form.toStdString()), BoardOffer(ids));
    QCOMPARE(!Child<QPushButton>(opened, "ButtonMainBoardSelect").isHidden(), shown);
  }

  void openBoardFileOffersASoundFileAndShowsARefusedOnesProblems() {
    QVERIFY(WriteAll(Path("kite.toml"), UserCopy("orvel", "Orvel", "Kite")));
    QVERIFY(WriteAll(Path("clash.toml"), UserCopy("orvel", "Orvel", "Vardon")));
    BoardSelector selector(offer_, nullptr);
    const QStringList before = Rows(selector);

    // Cancelled: nothing changes.
    Click(selector, "ButtonOpenBoardFile");
    QCOMPARE(Host().dialogs.size(), size_t(1));
    QCOMPARE(Host().dialogs[0].filter, std::string("Board file (*.toml)|*.TOML"));
    QCOMPARE(QString::fromStdString(Host().dialogs[0].initialDir), boards_);
    QCOMPARE(Rows(selector), before);

    // A sound file: its board is offered and selected at once.
    Host().dialogAnswers = {PathText("kite.toml")};
    Click(selector, "ButtonOpenBoardFile");
    const BoardId kite = OfferedBoardNamed(selector.Offer(), "Kite");
    QVERIFY(kite != BoardId::None);
    QCOMPARE(selector.SelectedBoardId(), kite);
    QVERIFY(Host().messages.empty());
    QCOMPARE(Rows(selector).count("Kite"), 1);

    // The same file again is the same board.
    Host().dialogAnswers = {PathText("kite.toml")};
    selector.SelectBoard(wren_);
    Click(selector, "ButtonOpenBoardFile");
    QCOMPARE(selector.SelectedBoardId(), kite);
    QCOMPARE(Rows(selector).count("Kite"), 1);
    QVERIFY(Host().messages.empty());

    // A refused file: its problems in a message, and a row that cannot be chosen.
    Host().dialogAnswers = {PathText("clash.toml")};
    Click(selector, "ButtonOpenBoardFile");
    QCOMPARE(Host().messages.size(), size_t(1));
    QCOMPARE(Host().messages[0].icon, MessageIcon::Error);
    QCOMPARE(Host().messages[0].text, "The board file " + PathText("clash.toml") +
                                          " cannot be used. Correct it and open it again.");
    const std::string problem = PathText("clash.toml") +
                                ": the board's name Vardon is also that of the board in the "
                                "built-in boards/vardon/board.toml; give the board a name of "
                                "its own";
    QCOMPARE(Host().messages[0].detail, problem);
    QCOMPARE(selector.SelectedBoardId(), kite);
    const QList<QListWidgetItem*> refused =
        selector.ListBoxMainBoard()->findItems("Vardon (unavailable)", Qt::MatchExactly);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused[0]->toolTip(), QString::fromStdString(problem));
  }

  // The program itself reads the user's folders before it builds its window: refused board and
  // card files do not stop it, and the user's board the INI file records opens at start. The
  // program runs as a copy in the test's folder, where it keeps its INI file.
  void theProgramStartsWithTheUsersBoardsWhateverTheFilesHold() {
    QVERIFY(QDir().mkpath(Path("program")));
    const QString program = Path("program/brenvale");
    QVERIFY(QFile::copy(BRENVALE_GUI_PROGRAM, program));
    QVERIFY(WriteAll(Path("program/brenvale.INI"), "[Brenvale]\nMainBoard=1000001\n"));
    const QString boards = Path("data/Corvanta/Brenvale/boards");
    const QString cards = Path("data/Corvanta/Brenvale/cards");
    QVERIFY(QDir().mkpath(boards) && QDir().mkpath(cards));
    QVERIFY(WriteAll(boards + "/a-broken.toml", "format = 1\n[board\n"));
    QVERIFY(WriteAll(boards + "/b-wren.toml", UserCopy("orvel", "Orvel", "Wren")));
    QVERIFY(WriteAll(cards + "/broken.toml", "not a card file"));
    QProcess run;
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("HOME", Path("home"));
    environment.insert("XDG_DATA_HOME", Path("data"));
    environment.insert("XDG_CONFIG_HOME", Path("config"));
    environment.insert("XDG_RUNTIME_DIR", Path("runtime"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(Path(""));
    run.start(program, {"--screenshot", Path("start.png")});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(QFileInfo(Path("start.png")).size() > 0);
    // A user's board is recorded by its name: its identifier follows the files' order.
    QCOMPARE(ReadIniValue(PathText("program/brenvale.INI"), "Brenvale", "MainBoard"),
             std::string("Wren"));
  }

  // A user's board keeps its settings as a text: Save and Load Setting write and read one, a
  // text of another version of the board file loads without what the board no longer has, and
  // the next start opens the board with its last choices.
  void aUsersBoardSavesLoadsAndKeepsItsSettingsAsText() {
    QString saved;
    {
      MainWindow main(offer_);
      main.HostBoardForm(wren_);
      BoardForm& form = *main.HostedForm();
      QCheckBox* box = nullptr;
      for (QCheckBox* candidate : form.findChildren<QCheckBox*>()) {
        if (candidate->isEnabled()) box = candidate;
      }
      QVERIFY(box);
      const bool ticked = !box->isChecked();
      Child<QLineEdit>(form, "EditProjectName").setText("blinky");
      box->click();

      Host().dialogAnswers = {PathText("wren-blinky.toml")};
      Click(form, "ButtonSave");
      QCOMPARE(Host().dialogs.back().fileName, std::string("blinky.toml"));
      QCOMPARE(Host().dialogs.back().defaultExt, std::string("toml"));
      QCOMPARE(Host().dialogs.back().filter,
               std::string("Brenvale Settings Texts (*.toml)|*.TOML"));
      saved = QString::fromUtf8(ReadAll(Path("wren-blinky.toml")));
      QVERIFY(saved.startsWith("# Brenvale settings of a board"));
      QVERIFY(saved.contains("board = \"Wren\"\nboard-file = \"sha256:"));
      QVERIFY(saved.contains("project = \"blinky\"\n"));

      Child<QLineEdit>(form, "EditProjectName").setText("other");
      box->click();
      Host().dialogAnswers = {PathText("wren-blinky.toml")};
      Click(form, "ButtonLoad");
      QCOMPARE(Child<QLineEdit>(form, "EditProjectName").text(), QString("blinky"));
      QCOMPARE(box->isChecked(), ticked);
      QVERIFY(Host().messages.empty());

      // Made with another version of the board file, naming a peripheral it no longer has.
      QString changed = saved;
      changed.replace(QRegularExpression("sha256:[0-9a-f]+"), "sha256:" + QString(64, '0'));
      changed.replace("project = \"blinky\"", "project = \"kept\"");
      changed.replace("peripherals = [", "peripherals = [\"LASER\", ");
      QVERIFY(WriteAll(Path("changed.toml"), changed.toUtf8()));
      Host().dialogAnswers = {PathText("changed.toml")};
      Click(form, "ButtonLoad");
      QCOMPARE(Child<QLineEdit>(form, "EditProjectName").text(), QString("kept"));
      QCOMPARE(Host().messages.size(), size_t(1));
      QCOMPARE(Host().messages[0].icon, MessageIcon::Information);
      QVERIFY(QString::fromStdString(Host().messages[0].detail).contains("LASER"));

      // A text of another board, or a damaged one, leaves the form as it is.
      for (const QByteArray& text :
           {QByteArray("format = 1\nboard = \"Heron\"\nproject = \"no\"\n"),
            QByteArray("format = 1\nboard = [\n")}) {
        Host().messages.clear();
        QVERIFY(WriteAll(Path("refused.toml"), text));
        Host().dialogAnswers = {PathText("refused.toml")};
        Click(form, "ButtonLoad");
        QCOMPARE(Child<QLineEdit>(form, "EditProjectName").text(), QString("kept"));
        QCOMPARE(Host().messages.size(), size_t(1));
        QCOMPARE(Host().messages[0].text, std::string("The settings text cannot be loaded."));
        QVERIFY(
            QString::fromStdString(Host().messages[0].detail).startsWith(Path("refused.toml:")));
      }
      main.show();
      QVERIFY(main.close());
    }
    QCOMPARE(ReadIniValue(MainWindow::IniPath(), "Brenvale", "MainBoard"), std::string("Wren"));
    QVERIFY(ReadAll(Path("boards/wren.toml")).contains("project = \"kept\"\n"));
    // The built-in boards' default.cfg is not the user board's.
    QVERIFY(!QFileInfo::exists(Path("default.cfg")));
    MainWindow next(offer_);
    QCOMPARE(next.CurrentBoard(), wren_);
    QCOMPARE(Child<QLineEdit>(*next.HostedForm(), "EditProjectName").text(), QString("kept"));
  }

  // The main window keeps the boards opened in its selector.
  void theMainWindowKeepsABoardOpenedInTheSelector() {
    QVERIFY(WriteAll(Path("lark.toml"), UserCopy("orvel", "Orvel", "Lark")));
    MainWindow main(offer_);
    main.HostBoardForm(wren_);
    Host().dialogAnswers = {PathText("lark.toml")};
    OnNextModal<BoardSelector>([](BoardSelector& selector) {
      selector.ButtonOpenBoardFileClick();
      selector.ButtonOKClick();
    });
    main.ChooseMainBoard();
    QCOMPARE(BoardDisplayName(main.CurrentBoard()), std::string("Lark"));
    QCOMPARE(main.windowTitle(), "Lark V" + QString(kVersion));
  }

  // Every flag has its check box, every header its card list, picture and prefix, every choice
  // its list; each check box and card shows its box on the board's picture.
  void theLaidOutFormBindsTheBoardAndHighlightsWhatIsTicked_data() {
    QTest::addColumn<QString>("board");
    QTest::newRow("Orvel's copy") << "Wren";
    QTest::newRow("Vardon's copy, with choices and two headers") << "Heron";
  }
  void theLaidOutFormBindsTheBoardAndHighlightsWhatIsTicked() {
    QFETCH(QString, board);
    BoardForm& form = Open(OfferedBoardNamed(offer_, board.toStdString()), offer_);
    QCOMPARE(form.windowTitle(), board + " V" + kVersion);
    ExpectBoxesShow(form);
    const Board& data = form.CurrentBoard();
    QCOMPARE(form.findChildren<QComboBox*>().size(),
             qsizetype(data.Headers().size() + data.Choices().size()));
    for (const ChoiceList& choice : data.Choices()) {
      auto& combo = Child<QComboBox>(form, "ComboBox" + QString::fromStdString(choice.field));
      QCOMPARE(combo.count(), int(choice.entries.size()));
    }
    const BoardView& view = *form.Picture();
    const BoardSketch& sketch = view.Sketch();
    QCOMPARE(sketch.Name(), board);
    for (QCheckBox* box : form.findChildren<QCheckBox*>()) {
      if (!box->isEnabled()) continue;  // held ticked by a rule
      const QString shape = "Shape" + box->objectName().mid(int(strlen("CheckBox")));
      QVERIFY2(view.rect().contains(view.HighlightRect(shape)), qPrintable(shape));
      QCOMPARE(view.HighlightRect(shape), sketch.BoxOf(shape));
      for (int i = 0; i < 2; ++i) {
        box->click();
        QCOMPARE(view.IsHighlightVisible(shape), box->isChecked());
      }
    }
    for (const HeaderChoice& header : data.Headers()) {
      const QString shape = SketchShape(header.cardField);
      auto& combo = Child<QComboBox>(form, "ComboBox" + QString::fromStdString(header.cardField));
      QVERIFY(!view.IsHighlightVisible(shape));
      QVERIFY(view.rect().contains(view.HighlightRect(shape)));
      combo.setCurrentIndex(1);
      emit combo.activated(1);
      QVERIFY(view.IsHighlightVisible(shape));
      QVERIFY(Child<QLabel>(form, "Image" + QString::fromStdString(header.cardField))
                  .isVisibleTo(&form));
      combo.setCurrentIndex(0);
      emit combo.activated(0);
      QVERIFY(!view.IsHighlightVisible(shape));
    }
  }

  // The sketch of any board keeps every box on the board, apart from the others, with room for
  // its label, whatever the number of peripherals and headers and the size it is drawn at.
  void theSketchKeepsEveryBoxOnTheBoardAndApart_data() {
    QTest::addColumn<int>("board");
    QTest::addColumn<QSize>("size");
    for (const BoardId board : {kOrvel, kVardon, kTamsel, kKestrin, centipede_}) {
      for (const QSize size : {QSize(417, 350), QSize(405, 308), QSize(417, 640)}) {
        QTest::addRow("%s at %dx%d", BoardDisplayName(board).c_str(), size.width(), size.height())
            << ToInt(board) << size;
      }
    }
  }
  void theSketchKeepsEveryBoxOnTheBoardAndApart() {
    QFETCH(int, board);
    QFETCH(QSize, size);
    const std::unique_ptr<Board> data = MakeBoard(static_cast<BoardId>(board));
    const BoardSketch sketch(*data, size);
    std::size_t flags = 0;
    for (const FieldValue& field : data->Settings().Fields())
      flags += field.type == FieldType::Flag;
    QCOMPARE(sketch.Boxes().size(), flags + data->Headers().size());
    const QFontMetrics metrics([] {
      QFont font;
      font.setPixelSize(12);
      return font;
    }());
    const QRect picture(QPoint(0, 0), size);
    for (std::size_t i = 0; i < sketch.Boxes().size(); ++i) {
      const SketchBox& box = sketch.Boxes()[i];
      QVERIFY2(picture.adjusted(10, 40, -10, -10).contains(box.rect), qPrintable(box.label));
      QVERIFY2(box.rect.height() >= metrics.height(), qPrintable(box.label));
      QVERIFY2(box.rect.width() >= metrics.horizontalAdvance(box.label) + 8, qPrintable(box.label));
      for (std::size_t j = i + 1; j < sketch.Boxes().size(); ++j) {
        QVERIFY2(!box.rect.intersects(sketch.Boxes()[j].rect),
                 qPrintable(box.label + " and " + sketch.Boxes()[j].label));
      }
    }
  }

  // Tab goes through the group's controls in reading order, then the buttons; every caption
  // fits its control. A form taller than the screen scrolls its rows, and the control Tab
  // reaches is scrolled into view.
  void theLaidOutFormReadsInOrderAndEveryTextFits_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("two headers") << "Heron" << false;
    QTest::newRow("eight headers") << "Centipede" << true;
  }
  void theLaidOutFormReadsInOrderAndEveryTextFits() {
    QFETCH(QString, board);
    QFETCH(bool, scrolls);
    MainWindow main(offer_);
    main.HostBoardForm(OfferedBoardNamed(offer_, board.toStdString()));
    for (QComboBox* combo : main.HostedForm()->findChildren<QComboBox*>()) {
      if (combo->objectName().contains("Card")) {
        combo->setCurrentIndex(1);
        emit combo->activated(1);
      }
    }
    main.show();
    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    BoardForm& form = *main.HostedForm();
    QCOMPARE(main.size(), form.size());
    const auto* scroll = form.findChild<QScrollArea*>("ScrollConfiguration");
    QCOMPARE(scroll != nullptr, scrolls);
    QVERIFY(main.height() <= QGuiApplication::primaryScreen()->availableGeometry().height());
    // The focused control is within what the window shows.
    const auto shown = [&](const QWidget& widget) {
      const bool scrolled = scroll && scroll->viewport()->isAncestorOf(&widget);
      const QWidget& area = scrolled ? *scroll->viewport() : static_cast<const QWidget&>(form);
      return area.rect().contains(QRect(widget.mapTo(&area, QPoint(0, 0)), widget.size()));
    };
    QStringList chain{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 100; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focused = QApplication::focusWidget();
      QVERIFY2(shown(*focused), qPrintable(focused->objectName()));
      if (focused->objectName() == chain.front()) break;
      chain << focused->objectName();
    }
    QCOMPARE(chain.front(), QString("EditProjectName"));
    const auto& group = Child<QGroupBox>(form, "GroupBox1");
    int end = 0;
    while (end < chain.size() && group.isAncestorOf(&Child<QWidget>(form, chain[end]))) ++end;
    for (int i = 0; i + 1 < end; ++i) {
      QVERIFY2(ReadsBefore(Child<QWidget>(form, chain[i]).geometry(),
                           Child<QWidget>(form, chain[i + 1]).geometry()),
               qPrintable(chain.join(", ")));
    }
    QCOMPARE(chain.mid(end), (QStringList{"ButtonSave", "ButtonLoad", "ButtonGen", "ButtonExit",
                                          "ButtonMainBoardSelect"}));
    const int flags = int(form.findChildren<QCheckBox*>().size());
    const int headers = int(form.CurrentBoard().Headers().size());
    const int choices = int(form.CurrentBoard().Choices().size());
    QCOMPARE(end, 1 + flags + 3 * headers + choices);

    for (QWidget* widget : form.findChildren<QWidget*>()) {
      // A line edit's own buttons (the mark of a refused text) are the line edit's to place.
      if (!widget->isVisibleTo(&form) || qobject_cast<QLineEdit*>(widget->parentWidget())) continue;
      const bool text =
          qobject_cast<QAbstractButton*>(widget) ||
          (qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->text().isEmpty());
      if (!text) continue;
      QVERIFY2(widget->width() >= widget->sizeHint().width() &&
                   widget->height() >= widget->sizeHint().height(),
               qPrintable(widget->objectName()));
      // Within the form, or within the rows that scroll.
      const QWidget& within = group.isAncestorOf(widget) ? static_cast<const QWidget&>(group)
                                                         : static_cast<const QWidget&>(form);
      QVERIFY2(within.rect().contains(QRect(widget->mapTo(&within, QPoint(0, 0)), widget->size())),
               qPrintable(widget->objectName()));
    }
  }

  // A user's copy of a built-in board generates the built-in board's project, file for file and
  // byte for byte, but for the name.
  void theUsersBoardGeneratesTheBuiltInBoardsProject_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("builtIn");
    QTest::addColumn<QString>("builtInName");
    QTest::newRow("Orvel") << "Wren" << ToInt(kOrvel) << "Orvel";
    QTest::newRow("Vardon") << "Heron" << ToInt(kVardon) << "Vardon";
  }
  void theUsersBoardGeneratesTheBuiltInBoardsProject() {
    QFETCH(QString, user);
    QFETCH(int, builtIn);
    QFETCH(QString, builtInName);
    BoardForm& userForm = Open(OfferedBoardNamed(offer_, user.toStdString()), offer_);
    QCOMPARE(Child<QLineEdit>(userForm, "EditProjectName").text(), user);
    int prefix = 0;
    for (const HeaderChoice& header : userForm.CurrentBoard().Headers()) {
      auto& combo =
          Child<QComboBox>(userForm, "ComboBox" + QString::fromStdString(header.cardField));
      QVERIFY(Choose(combo, "GPIO Default") || Choose(combo, combo.itemText(1)));
      Child<QLineEdit>(userForm, "Edit" + QString::fromStdString(header.prefixField))
          .setText(QString("P%1_").arg(prefix++));
    }
    Host().dialogAnswers = {PathText("user/" + user + ".qpf")};
    Click(userForm, "ButtonGen");
    QVERIFY(!Host().messages.empty());
    QVERIFY2(Host().Texts()[0].rfind(kSuccessHead, 0) == 0, Host().Texts()[0].c_str());

    // The same choices on the built-in board's own form.
    std::unique_ptr<Board> choices = MakeBoard(static_cast<BoardId>(builtIn));
    userForm.CollectInto(*choices);
    choices->Settings().SetText("ProjectName", builtInName.toStdString());
    BoardForm& builtInForm = Open(static_cast<BoardId>(builtIn), offer_);
    builtInForm.ShowChoices(choices->Settings().Encoded());
    Host().messages.clear();
    Host().dialogAnswers = {PathText("builtin/" + builtInName + ".qpf")};
    Click(builtInForm, "ButtonGen");
    QVERIFY2(Host().Texts()[0].rfind(kSuccessHead, 0) == 0, Host().Texts()[0].c_str());

    const QStringList files = QDir(Path("builtin")).entryList(QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 5);
    QStringList userFiles;
    for (const QString& file : files) userFiles << QString(file).replace(builtInName, user);
    QCOMPARE(QDir(Path("user")).entryList(QDir::Files, QDir::Name), userFiles);
    for (const QString& file : files) {
      QByteArray expected = ReadAll(Path("builtin/" + file));
      expected.replace(builtInName.toUtf8(), user.toUtf8());
      expected.replace(builtInName.toUpper().toUtf8(), user.toUpper().toUtf8());
      const QString difference = FirstDifference(
          expected, ReadAll(Path("user/" + QString(file).replace(builtInName, user))));
      QVERIFY2(difference.isEmpty(), qPrintable(file + " differs at " + difference));
    }
  }

 private:
  // The board's form under an owner of its own, kept until the test ends.
  BoardForm& Open(BoardId board, const BoardOffer& offer) {
    owners_.push_back(std::make_unique<QWidget>());
    QString why;
    BoardForm* form = CreateBoardForm(board, offer, owners_.back().get(), &why);
    if (!form) qFatal("no form of board %d: %s", ToInt(board), qPrintable(why));
    return *form;
  }

  QTemporaryDir data_;
  QString boards_;
  BoardOffer offer_{{}};
  BoardId wren_ = BoardId::None;
  BoardId centipede_ = BoardId::None;
  BoardId heron_ = BoardId::None;
  std::vector<std::unique_ptr<QWidget>> owners_;
};

QTEST_MAIN(UserBoardsTest)
#include "UserBoards_test.moc"
