// The desktop program as a user meets it, under the offscreen platform: the main window with
// the Orvel form (the board it hosts at start), the board selector and the Qt host. The file
// dialogs and message boxes are answered by the test through the host.
#include "app/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/BoardSelector.h"
#include "app/QtHost.h"
#include "forms/BoardForm.h"
#include "forms/BoardView.h"
#include "platform/IniFile.h"
#include "tests/gui/FormTesting.h"

using namespace brenvale;
using namespace brenvale::test;

namespace {

const BoardOffer kOrvelOnly({BoardId::Orvel});

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<FreshFolder> folder_;

  RecordingHost& Host() { return folder_->host; }
  QString Path(const QString& name) const { return folder_->Path(name); }
  // The main window as the program starts it with the one board of the default build.
  static std::unique_ptr<MainWindow> Start(const BoardOffer& offer = kOrvelOnly) {
    return std::make_unique<MainWindow>(offer);
  }
  static BoardForm& Form(MainWindow& main) { return *main.HostedForm(); }
  template <class Widget>
  static Widget& In(MainWindow& main, const char* name) {
    return Child<Widget>(Form(main), name);
  }

 private slots:
  void init() { folder_ = std::make_unique<FreshFolder>(); }
  void cleanup() { folder_.reset(); }

  // ---------------------------------------------------------------- start and end

  void firstStartShowsTheDefaults() {
    auto main = Start();
    BoardForm& form = Form(*main);
    QCOMPARE(form.Id(), BoardId::Orvel);
    QCOMPARE(main->windowTitle(), QString("Orvel V1.0.0"));
    QCOMPARE(main->size(), QSize(794, 474));
    QCOMPARE(form.size(), QSize(794, 474));
    QCOMPARE(In<QLineEdit>(*main, "EditProjectName").text(), QString("Orvel"));
    const QList<QCheckBox*> boxes = form.findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 11);
    for (QCheckBox* box : boxes) QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    auto& combo = In<QComboBox>(*main, "ComboBoxGpio0");
    QCOMPARE(combo.currentText(), QString("None"));
    QCOMPARE(combo.count(), 12);
    QCOMPARE(combo.itemText(11), QString("MIPI Camera (GPIO)"));
    QVERIFY(In<QLineEdit>(*main, "EditPrefixGpio0").text().isEmpty());
    QVERIFY(In<QLabel>(*main, "ImageGpio0").isHidden());
    QVERIFY(In<QPushButton>(*main, "ButtonMainBoardSelect").isHidden());
    const QStringList visible = form.Picture()->VisibleHighlights();
    QCOMPARE(visible.size(), 11);
    QVERIFY(!visible.contains("ShapeGpio0"));
    QVERIFY(Host().messages.empty());
  }

  void exitWritesDefaultCfgAndTheIniFile() {
    {
      auto main = Start();
      In<QLineEdit>(*main, "EditProjectName").setText("");  // Exit saves even an empty name
      QTest::mouseClick(&In<QPushButton>(*main, "ButtonExit"), Qt::LeftButton);
    }
    const QByteArray cfg = ReadAll(Path("default.cfg"));
    QCOMPARE(cfg.size(), 280);
    QCOMPARE(cfg.left(8), QByteArray("\x2C\0\0\0\x18\x01\0\0", 8));
    QCOMPARE(cfg.at(8), '\0');
    const QStringList inis = QDir(Path("")).entryList({"*.INI"});
    QCOMPARE(inis, QStringList{QFileInfo(QString::fromStdString(MainWindow::IniPath())).fileName()});
    QCOMPARE(ReadIniValue(MainWindow::IniPath(), "Brenvale", "MainBoard"), std::string("44"));
  }

  void closingTheMainWindowWritesOnlyTheIniFile() {
    {
      auto main = Start();
      main->close();
    }
    QVERIFY(!QFile::exists(Path("default.cfg")));
    QCOMPARE(QDir(Path("")).entryList({"*.INI"}).size(), 1);
  }

  void aSecondStartTakesTheSavedChoices() {
    {
      auto main = Start();
      In<QLineEdit>(*main, "EditProjectName").setText("blink");
      In<QCheckBox>(*main, "CheckBoxSDRAM").setChecked(false);
      In<QComboBox>(*main, "ComboBoxGpio0").setCurrentIndex(1);
      In<QLineEdit>(*main, "EditPrefixGpio0").setText("P0_");
      QTest::mouseClick(&In<QPushButton>(*main, "ButtonExit"), Qt::LeftButton);
    }
    auto main = Start();
    QCOMPARE(In<QLineEdit>(*main, "EditProjectName").text(), QString("blink"));
    QVERIFY(!In<QCheckBox>(*main, "CheckBoxSDRAM").isChecked());
    QCOMPARE(In<QComboBox>(*main, "ComboBoxGpio0").currentText(), QString("GPIO Default"));
    QCOMPARE(In<QLineEdit>(*main, "EditPrefixGpio0").text(), QString("P0_"));
    QVERIFY(!Form(*main).Picture()->IsHighlightVisible("ShapeSDRAM"));
  }

  // default.cfg carries the last run's choices when they are this board's. The block of the
  // board the last run ended on is no fault: the form starts from its defaults and its Exit
  // writes its own block. A damaged file is reported, then the defaults are shown.
  void startUpTakesOnlyThisBoardsDefaultFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("none") << QByteArray() << QString();
    QTest::newRow("the Kestrin block") << SettingsBytes(BoardId::Kestrin, "KestrinProject")
                                       << QString();
    QTest::newRow("the Vardon block") << SettingsBytes(BoardId::Vardon, "VardonProject")
                                      << QString();
    QTest::newRow("281 bytes") << QByteArray(281, 'x') << "Invalid File Size.";
    QByteArray foreignCard = SettingsBytes(BoardId::Orvel, "mine");
    foreignCard[148] = 2;  // an HSMC card on the GPIO header
    QTest::newRow("a card the header does not offer")
        << foreignCard << "The settings file is damaged.";
  }

  void startUpTakesOnlyThisBoardsDefaultFile() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    if (!file.isEmpty()) QVERIFY(WriteAll(Path("default.cfg"), file));
    auto main = Start();
    QCOMPARE(Form(*main).Id(), BoardId::Orvel);
    QCOMPARE(In<QLineEdit>(*main, "EditProjectName").text(), QString("Orvel"));
    QCOMPARE(Form(*main).CurrentBoard().Settings().Encoded(),
             MakeBoard(BoardId::Orvel)->Settings().Encoded());
    if (message.isEmpty()) {
      QVERIFY(Host().messages.empty());
    } else {
      QCOMPARE(Host().Texts(), std::vector<std::string>{message.toStdString()});
      QVERIFY2(Host().messages[0].detail.rfind(folder_->PathText("default.cfg") + ": ", 0) == 0,
               Host().messages[0].detail.c_str());
    }
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonExit"), Qt::LeftButton);
    main.reset();
    QCOMPARE(ReadAll(Path("default.cfg")), SettingsBytes(BoardId::Orvel, "Orvel"));
  }

  void anUnwritableDefaultFileIsReportedAndTheProgramStillEnds() {
    QVERIFY(QDir(Path("")).mkdir("default.cfg"));  // a folder in the file's place
    auto main = Start();
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonExit"), Qt::LeftButton);
    // Reading it and writing it over are both refused, each with its own message.
    QCOMPARE(Host().Texts(),
             (std::vector<std::string>{"Failed to open file.", "Failed to create file."}));
    QVERIFY(QString::fromStdString(Host().messages[0].detail).contains("folder"));
    for (const Message& message : Host().messages) {
      QVERIFY2(message.detail.rfind(folder_->PathText("default.cfg") + ": ", 0) == 0,
               message.detail.c_str());
    }
    QVERIFY(!main->isVisible());
  }

  void aBoardWithoutAFormIsReportedAndTheFormStays() {
    auto main = Start();
    BoardForm* form = main->HostedForm();
    main->HostBoardForm(static_cast<BoardId>(31));
    QCOMPARE(Host().Texts(),
             std::vector<std::string>{"The board 31 has no configuration form in this program."});
    QCOMPARE(main->HostedForm(), form);
    QCOMPARE(main->CurrentBoard(), BoardId::Orvel);
    QCOMPARE(main->windowTitle(), QString("Orvel V1.0.0"));
  }

  // A fixed dialog border with the close box only.
  void theMainWindowOffersOnlyTheCloseBox() {
    auto main = Start();
    const Qt::WindowFlags flags = main->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(main->minimumSize(), main->maximumSize());
  }

  // ---------------------------------------------------------------- the Orvel form

  void cardChoiceShowsAndHidesThePictureAndHighlight() {
    auto main = Start();
    BoardView& view = *Form(*main).Picture();
    auto& combo = In<QComboBox>(*main, "ComboBoxGpio0");
    auto& image = In<QLabel>(*main, "ImageGpio0");
    QVERIFY(Choose(combo, "GPIO Default"));
    QVERIFY(view.IsHighlightVisible("ShapeGpio0"));
    QVERIFY(!image.isHidden());
    QCOMPARE(image.property("pictureName").toString(), QString("GPIO_80_BITMAP"));
    In<QLineEdit>(*main, "EditPrefixGpio0").setText("P0_");
    QVERIFY(Choose(combo, "None"));
    QVERIFY(!view.IsHighlightVisible("ShapeGpio0"));
    QVERIFY(image.isHidden());
    QCOMPARE(In<QLineEdit>(*main, "EditPrefixGpio0").text(), QString("P0_"));

    In<QCheckBox>(*main, "CheckBoxUART").click();
    QVERIFY(!view.IsHighlightVisible("ShapeUART"));
  }

  // Load Setting takes only a sound block of this board; anything else is reported with the
  // file and the reason, and the form and its block stay as they were.
  void loadSettingRefusesAFileThatIsNotThisBoards_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detail");
    QTest::newRow("the Kestrin block")
        << SettingsBytes(BoardId::Kestrin, "other")
        << "The settings file holds settings of the Kestrin board (45), not of the Orvel board "
           "(44)."
        << "";
    QTest::newRow("279 bytes") << QByteArray(279, '\0') << "Invalid File Size."
                               << ": the file holds 279 bytes";
    QByteArray foreignCard = SettingsBytes(BoardId::Orvel, "other");
    foreignCard[148] = 2;  // an HSMC card on the GPIO header
    QTest::newRow("a card the header does not offer")
        << foreignCard << "The settings file is damaged." << ": ";
    QTest::newRow("no file") << QByteArray() << "Failed to open file."
                             << ": it does not exist";
  }

  void loadSettingRefusesAFileThatIsNotThisBoards() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QString, detail);
    auto main = Start();
    In<QLineEdit>(*main, "EditProjectName").setText("mine");
    QVERIFY(Choose(In<QComboBox>(*main, "ComboBoxGpio0"), "Camera Card"));
    In<QLineEdit>(*main, "EditPrefixGpio0").setText("C_");
    const std::string block = Form(*main).CurrentBoard().Settings().Encoded();
    if (!file.isEmpty()) QVERIFY(WriteAll(Path("chosen.cfg"), file));
    Host().dialogAnswers = {folder_->PathText("chosen.cfg")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonLoad"), Qt::LeftButton);
    QCOMPARE(Host().Texts(), std::vector<std::string>{message.toStdString()});
    const QString shownDetail = QString::fromStdString(Host().messages[0].detail);
    QVERIFY2(shownDetail.startsWith(Path("chosen.cfg") + detail), qPrintable(shownDetail));
    QCOMPARE(In<QLineEdit>(*main, "EditProjectName").text(), QString("mine"));
    QCOMPARE(In<QComboBox>(*main, "ComboBoxGpio0").currentText(), QString("Camera Card"));
    QCOMPARE(In<QLineEdit>(*main, "EditPrefixGpio0").text(), QString("C_"));
    QCOMPARE(Form(*main).CurrentBoard().Settings().Encoded(), block);
    QCOMPARE(Host().dialogs.at(0).filter, std::string("Board Configuration Files (*.cfg)|*.CFG"));
    QCOMPARE(QString::fromStdString(Host().dialogs.at(0).initialDir), Path("") + "/");
  }

  void aLoadedHeaderOnNoneShowsNoPrefix() {
    auto main = Start();
    auto& prefix = In<QLineEdit>(*main, "EditPrefixGpio0");
    QVERIFY(Choose(In<QComboBox>(*main, "ComboBoxGpio0"), "Camera Card"));
    prefix.setText("C_");
    QVERIFY(WriteSettings(Path("none.cfg"), BoardId::Orvel,
                          [](BoardSettings& settings) { settings.SetText("PrefixGpio0", "Q_"); }));
    Host().dialogAnswers = {folder_->PathText("none.cfg")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonLoad"), Qt::LeftButton);
    QCOMPARE(In<QComboBox>(*main, "ComboBoxGpio0").currentText(), QString("None"));
    QVERIFY(prefix.text().isEmpty());
    QCOMPARE(Form(*main).CurrentBoard().Settings().Text("PrefixGpio0"), std::string("Q_"));
    QVERIFY(Host().messages.empty());
  }

  void generateWithAnEmptyNameAsksNothing() {
    auto main = Start();
    In<QLineEdit>(*main, "EditProjectName").clear();
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QCOMPARE(Host().Texts(), std::vector<std::string>{"Project Name cannot be empty."});
    QVERIFY(Host().dialogs.empty());
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonSave"), Qt::LeftButton);
    QVERIFY(Host().dialogs.empty());
  }

  void badNamesAndPrefixesAreRefusedBeforeAnyDialog() {
    auto main = Start();
    auto& name = In<QLineEdit>(*main, "EditProjectName");
    QCOMPARE(name.maxLength(), 127);
    name.setText("my design");
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    name.setText("blink");
    In<QComboBox>(*main, "ComboBoxGpio0").setCurrentIndex(1);
    In<QLineEdit>(*main, "EditPrefixGpio0").setText("P 0");
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonSave"), Qt::LeftButton);
    QCOMPARE(Host().messages.size(), size_t(2));
    QVERIFY(Host().messages[0].text.find("project name \"my design\"") != std::string::npos);
    QVERIFY(Host().messages[1].text.find("prefix \"P 0\"") != std::string::npos);
    QVERIFY(Host().dialogs.empty());
    // A refused check leaves the form's block as it was.
    const BoardSettings& block = Form(*main).CurrentBoard().Settings();
    QCOMPARE(block.ProjectName(), std::string("Orvel"));
    QCOMPARE(block.Number("Gpio0Card"), int64_t(0));
  }

  void aTopLevelNameFromTheChosenFileIsCheckedBeforeWriting() {
    for (const char* file : {"my.top.qpf", "1top.qpf"}) {
      auto main = Start();
      Host().messages.clear();
      Host().dialogAnswers = {folder_->PathText(QString("out/") + file)};
      QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
      QCOMPARE(Host().messages.size(), size_t(1));
      const Message& message = Host().messages[0];
      QVERIFY2(message.text.find(std::string("\"") + file + "\"") != std::string::npos,
               message.text.c_str());
      QCOMPARE(message.icon, MessageIcon::Error);
      QVERIFY2(!QDir(Path("out")).exists(), file);
    }
  }

  void generateWritesTheSameProjectAsTheCommandLine() {
    auto main = Start();
    Host().now = {2026, 12, 12, 9, 5, 7};
    Host().dialogAnswers = {folder_->PathText("CodeGenerated/ORVEL/Orvel/Orvel.qpf")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QCOMPARE(Host().dialogs.size(), size_t(1));
    QCOMPARE(QString::fromStdString(Host().dialogs[0].initialDir),
             Path("CodeGenerated/ORVEL/Orvel/"));
    QCOMPARE(Host().dialogs[0].fileName, std::string("Orvel.qpf"));
    QCOMPARE(Host().dialogs[0].filter, std::string("Quartus Project File (*.qpf)|*.QPF"));
    QCOMPARE(Host().Texts(), std::vector<std::string>{
                                 kSuccessHead + folder_->PathText("CodeGenerated/ORVEL/Orvel/")});
    for (const char* file : {"Orvel.qpf", "Orvel.qsf", "Orvel.v", "Orvel.sdc", "Orvel.htm"}) {
      QCOMPARE(ReadAll(Path(QString("CodeGenerated/ORVEL/Orvel/") + file)),
               ReadAll(QString(BRENVALE_SOURCE_DIR) + "/tests/golden/orvel_all/" + file));
    }
  }

  void cancellingTheProjectDialogStillLeavesTheProposedFolder() {
    auto main = Start();
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QVERIFY(QDir(Path("CodeGenerated/ORVEL/Orvel")).exists());
    QVERIFY(Host().messages.empty());
  }

  void aFailedGenerationIsReported() {
    auto main = Start();
    QVERIFY(QDir(Path("")).mkpath("out/p.qpf"));  // a folder in the file's place
    Host().dialogAnswers = {folder_->PathText("out/p.qpf")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QCOMPARE(Host().messages.size(), size_t(3));
    QCOMPARE(Host().messages[1].text, std::string("Failed to create file p.qpf"));
    QVERIFY(Host().messages[1].detail.rfind(folder_->PathText("out/p.qpf") + ": ", 0) == 0);
    QCOMPARE(Host().messages[2].text, std::string("Failed to generate Quartus project: p.qpf."));
    QVERIFY(QString::fromStdString(Host().messages[2].detail).contains("p.qpf"));
  }

  void saveSettingWritesTheBlock() {
    auto main = Start();
    In<QCheckBox>(*main, "CheckBoxLED").setChecked(false);
    Host().dialogAnswers = {folder_->PathText("mine")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonSave"), Qt::LeftButton);
    const QByteArray saved = ReadAll(Path("mine.cfg"));
    QCOMPARE(saved.size(), 280);
    QCOMPARE(saved.at(137), '\0');
    QCOMPARE(saved.at(136), '\1');
    QCOMPARE(Host().dialogs.at(0).defaultExt, std::string("cfg"));
  }

  // ---------------------------------------------------------------- the INI file

  // The start opens the board the INI file records when the program offers it, otherwise
  // Orvel, otherwise the first offered board; the end records the hosted board.
  void theStartOpensTheRecordedBoardWhenItIsOffered_data() {
    QTest::addColumn<QList<int>>("offer");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("caption");
    const QList<int> all{42, 43, 44, 45};
    QTest::newRow("no file") << all << QByteArray() << 44 << "Orvel V1.0.0";
    QTest::newRow("Tamsel recorded") << all << QByteArray("[Brenvale]\nMainBoard=43\n") << 43
                                     << "Tamsel V1.0.0";
    QTest::newRow("another section's key")
        << all << QByteArray("[Other]\nMainBoard=43\n[Brenvale]\n") << 44 << "Orvel V1.0.0";
    QTest::newRow("a board not offered") << QList<int>{44} << QByteArray("[Brenvale]\nMainBoard=43")
                                         << 44 << "Orvel V1.0.0";
    QTest::newRow("a board without a form") << all << QByteArray("[Brenvale]\nMainBoard=31\n")
                                            << 44 << "Orvel V1.0.0";
    QTest::newRow("no number") << all << QByteArray("[brenvale]\nmainboard=Tamsel\n") << 44
                               << "Orvel V1.0.0";
    QTest::newRow("Vardon alone") << QList<int>{42} << QByteArray() << 42 << "Vardon V1.0.0";
    QTest::newRow("Vardon alone, Orvel recorded")
        << QList<int>{42} << QByteArray("[Brenvale]\r\nMainBoard=44\r\n") << 42
        << "Vardon V1.0.0";
    QTest::newRow("Kestrin and Tamsel") << QList<int>{45, 43} << QByteArray() << 43
                                        << "Tamsel V1.0.0";
  }

  void theStartOpensTheRecordedBoardWhenItIsOffered() {
    QFETCH(QList<int>, offer);
    QFETCH(QByteArray, ini);
    QFETCH(int, board);
    QFETCH(QString, caption);
    std::vector<BoardId> ids;
    for (int id : offer) ids.push_back(static_cast<BoardId>(id));
    const QString iniPath = QString::fromStdString(MainWindow::IniPath());
    if (!ini.isEmpty()) QVERIFY(WriteAll(iniPath, ini));
    {
      auto main = Start(BoardOffer(ids));
      QVERIFY(main->HostedForm());
      QCOMPARE(main->HostedForm()->Id(), static_cast<BoardId>(board));
      QCOMPARE(main->CurrentBoard(), static_cast<BoardId>(board));
      QCOMPARE(main->windowTitle(), caption);
      QCOMPARE(main->size(), main->HostedForm()->size());
      QVERIFY(Host().messages.empty());
    }
    QCOMPARE(ReadIniValue(iniPath.toStdString(), "Brenvale", "MainBoard"),
             std::to_string(board));
  }

  // Recording the board changes its one value; every other byte of the file stays.
  void theIniFileKeepsEveryOtherByte() {
    const QByteArray before =
        "; Brenvale's settings, kept by hand\r\n"
        "[Brenvale]\r\n"
        "Key With Space = kept\r\n"
        "MainBoard=45\r\n"
        "Tools=C:\\Tools\\x\r\n"
        "\r\n"
        "[Zeta]\r\n"
        "MainBoard=1\r\n";
    const QString iniPath = QString::fromStdString(MainWindow::IniPath());
    QVERIFY(WriteAll(iniPath, before));
    {
      auto main = Start(kAllBoards);
      QCOMPARE(main->CurrentBoard(), BoardId::Kestrin);
      main->HostBoardForm(BoardId::Tamsel);
    }
    QByteArray after = before;
    after.replace("MainBoard=45", "MainBoard=43");
    QCOMPARE(ReadAll(iniPath), after);
  }

  // ---------------------------------------------------------------- the file dialogs

  // The settings dialogs and the project dialog keep their own file names: Save Setting after
  // Generate proposes no project file, and Generate after Save Setting no settings file.
  void theSettingsAndProjectDialogsKeepTheirOwnFiles() {
    auto main = Start();
    In<QLineEdit>(*main, "EditProjectName").setText("blink");
    Host().dialogAnswers = {folder_->PathText("CodeGenerated/ORVEL/blink/blink.qpf"),
                            folder_->PathText("mine"), folder_->PathText("mine.cfg"), ""};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonSave"), Qt::LeftButton);
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonLoad"), Qt::LeftButton);
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonSave"), Qt::LeftButton);
    const std::vector<FileDialog>& asked = Host().dialogs;
    QCOMPARE(asked.size(), size_t(5));
    const struct {
      const char* filter;
      const char* extension;
      std::string proposed;
    } expected[] = {
        {"Quartus Project File (*.qpf)|*.QPF", "qpf", "blink.qpf"},
        {"Board Configuration Files (*.cfg)|*.CFG", "cfg", ""},
        {"Board Configuration Files (*.cfg)|*.CFG", "cfg", ""},
        {"Quartus Project File (*.qpf)|*.QPF", "qpf", "blink.qpf"},
        {"Board Configuration Files (*.cfg)|*.CFG", "cfg", folder_->PathText("mine.cfg")},
    };
    for (std::size_t i = 0; i < asked.size(); ++i) {
      QCOMPARE(asked[i].filter, std::string(expected[i].filter));
      QCOMPARE(asked[i].defaultExt, std::string(expected[i].extension));
      QCOMPARE(asked[i].fileName, expected[i].proposed);
    }
    QCOMPARE(asked[0].mode, FileDialog::Mode::Save);
    QCOMPARE(asked[2].mode, FileDialog::Mode::Open);
    QCOMPARE(ReadAll(Path("mine.cfg")).size(), 280);
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindow_test.moc"
