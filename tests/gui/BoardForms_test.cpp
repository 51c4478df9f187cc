// The Kestrin, Tamsel and Vardon forms as a user meets them, under the offscreen platform. Each
// form is created directly with a plain owner window; the file dialogs and message boxes are
// answered by the test through the host.
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <map>

#include "app/MainWindow.h"
#include "boards/tamsel/TamselBoard.h"
#include "config/Version.h"
#include "forms/BoardForm.h"
#include "forms/BoardView.h"
#include "tests/gui/FormTesting.h"

using namespace brenvale;
using namespace brenvale::test;

namespace {

// The named controls of a container lie inside it and do not cover one another.
void ExpectControlsFit(const QWidget& container) {
  // Collects only the container's direct children, so controls nested inside a group box are
  // checked by a separate call on that group box.
  QList<const QWidget*> controls;
  for (const QObject* child : container.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    // Skips anything that is not a widget, separate windows, unnamed widgets and those whose names
    // start with "qt_", so only the form's own named controls are measured.
    if (!widget || widget->isWindow() || widget->objectName().isEmpty() ||
        widget->objectName().startsWith("qt_")) {
      continue;
    }
    // geometry() is in the parent's coordinates and rect() starts at 0,0, so this holds only when
    // the whole control lies inside the container.
    QVERIFY2(container.rect().contains(widget->geometry()),
             qPrintable(widget->objectName() + " leaves " + container.objectName()));
    // Only controls that passed the containment check are kept for the overlap check below.
    controls << widget;
  }
  // Each unordered pair is tested once, as j starts after i: with 4 controls that is 6
  // comparisons.
  for (int i = 0; i < controls.size(); ++i) {
    for (int j = i + 1; j < controls.size(); ++j) {
      QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
               qPrintable(controls[i]->objectName() + " covers " + controls[j]->objectName()));
    }
  }
}

// Every caption of the container's labels, check boxes and buttons fits its control's
// rectangle, with the style's margins, in the font the control shows it in: nothing is cut off
// or runs into a frame.
void ExpectTextsFit(const QWidget& container) {
  // findChildren searches recursively, so captions inside group boxes are checked as well, unlike
  // the direct-children walk of ExpectControlsFit.
  for (const QWidget* widget : container.findChildren<QWidget*>()) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    // Captions only: a line edit's icon button has none.
    if ((!label || label->text().isEmpty()) && (!button || button->text().isEmpty())) continue;
    // The size hint already includes the style's margins and the control's own font, which is what
    // makes it the required size for the caption.
    const QSize needed = widget->sizeHint();
    const QString name =
        widget->objectName() + " \"" + (label ? label->text() : button->text()) + "\" needs " +
        QString::number(needed.width()) + " x " + QString::number(needed.height()) + ", has " +
        QString::number(widget->width()) + " x " + QString::number(widget->height());
    // Width and height must both fit; a caption that fits in width but not in height still fails.
    QVERIFY2(needed.width() <= widget->width() && needed.height() <= widget->height(),
             qPrintable(name));
  }
}

// Every entry of the container's drop-down lists fits the list's text field, so the chosen
// entry shows whole.
void ExpectEntriesFit(const QWidget& container, const QString& shown) {
  for (const QComboBox* combo : container.findChildren<QComboBox*>()) {
    // The option is filled as the combo box itself would be painted, so the style reports the text
    // field it really draws for this combo.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    // The edit field excludes the frame and the drop-down arrow, which is the space an entry's
    // text actually gets.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i) {
      // Only the horizontal advance in the combo's own font is measured; every entry is checked,
      // not just the current one.
      const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
      QVERIFY2(
          needed <= field.width(),
          qPrintable(shown + ": " + combo->objectName() + " \"" + combo->itemText(i) + "\" needs " +
                     QString::number(needed) + " px, has " + QString::number(field.width())));
    }
  }
}

// The flags of the block the widgets make, by caption.
std::map<std::string, int64_t> CollectedFlags(const BoardForm& form) {
  // Keyed by caption, so a check box's text must equal its field's caption for
  // ExpectBoxesAreIndependent to find its flag.
  std::map<std::string, int64_t> values;
  // CollectedBoard builds the block from the widgets' current state, so the map reflects the form
  // as it stands now.
  for (const FieldValue& field : form.CollectedBoard()->Settings().Fields()) {
    // Only flag fields are kept; numbers and texts are left out of the map.
    if (field.type == FieldType::Flag) values[field.caption] = field.number;
  }
  return values;
}

// Counts the selector requests a form posts to its owner.
class SelectorRequests : public QObject {
 public:
  // Public so a test can read it after the posted events have been delivered.
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only events of the selector-request type are counted; every other event is ignored by the
    // count.
    if (event->type() == kSelectBoardEvent) ++count;
    // The base implementation returns false, so the event is still delivered to the owner; this
    // filter only observes.
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class BoardFormsTest : public QObject, public FormBench {
  Q_OBJECT

 private:
  // Clicking a box changes its own flag in the collected block and its own highlight, and
  // nothing else.
  void ExpectBoxesAreIndependent(BoardForm& form) {
    // Disabled boxes are skipped because a click on them would not toggle anything.
    for (QCheckBox* box : form.findChildren<QCheckBox*>()) {
      if (!box->isEnabled()) continue;
      // Both the flags and the visible highlights are snapshotted before the click to compare
      // against afterwards.
      const std::map<std::string, int64_t> before = CollectedFlags(form);
      const QStringList shown = form.Picture()->VisibleHighlights();
      box->click();
      std::map<std::string, int64_t> after = CollectedFlags(form);
      const std::string caption = box->text().toStdString();
      // The clicked box's caption must name a flag in the block, and that flag must have changed.
      QVERIFY2(after.count(caption) && after[caption] != before.at(caption), caption.c_str());
      // Restoring just the clicked flag and comparing whole maps proves that no other flag moved.
      after[caption] = before.at(caption);
      QVERIFY2(after == before, caption.c_str());
      // Gathers both newly shown and newly hidden highlights, so a box that swapped one highlight
      // for another would count two changes.
      QStringList changed;
      for (const QString& name : form.Picture()->VisibleHighlights()) {
        if (!shown.contains(name)) changed << name;
      }
      for (const QString& name : shown) {
        if (!form.Picture()->IsHighlightVisible(name)) changed << name;
      }
      // Exactly one highlight may differ: the box's own.
      QVERIFY2(changed.size() == 1, qPrintable(box->text() + ": " + changed.join(",")));
      // The second click restores the form, so the next box starts from the same state as the
      // first.
      box->click();
    }
  }

 private slots:
  // QTest runs init before and cleanup after every private slot, so each test starts from a fresh
  // setup.
  void init() { StartFresh(); }
  void cleanup() { Finish(); }

  // ---------------------------------------------------------------- first start, layout

  void kestrinStartsWithItsDefaults() {
    BoardForm& form = Open(BoardId::Kestrin);
    QCOMPARE(Owner().windowTitle(), QString("Kestrin V") + kVersion);
    QCOMPARE(form.size(), QSize(781, 471));
    QCOMPARE(Child<QLineEdit>(form, "EditProjectName").text(), QString("Kestrin"));
    ExpectBoxesShow(form);
    // The GPIO-0 list offers 12 entries, with None chosen on a first start.
    QCOMPARE(Child<QComboBox>(form, "ComboBoxGpio0").count(), 12);
    QCOMPARE(Child<QComboBox>(form, "ComboBoxGpio0").currentText(), QString("None"));
    // The header's card picture stays hidden while no card is chosen.
    QVERIFY(Child<QLabel>(form, "ImageGpio0").isHidden());
    QVERIFY(!Child<QPushButton>(form, "ButtonMainBoardSelect").isHidden());
    // Sorting both sides makes the comparison independent of the order the highlights are reported
    // in.
    QCOMPARE(Sorted(form.Picture()->VisibleHighlights()),
             Sorted({"ShapeOSC", "ShapeLED", "ShapeHEX", "ShapeButton", "ShapeSwitch", "ShapeADC",
                     "ShapeHDMI", "ShapeUART", "ShapeSDRAM"}));
    // A first start shows no message at all.
    QVERIFY(Host().messages.empty());
  }

  void tamselStartsWithItsDefaults() {
    BoardForm& form = Open(BoardId::Tamsel);
    QCOMPARE(Owner().windowTitle(), QString("Tamsel V") + kVersion);
    QCOMPARE(form.size(), QSize(789, 520));
    QCOMPARE(Child<QLineEdit>(form, "EditProjectName").text(), QString("TAMSEL"));
    ExpectBoxesShow(form);
    for (const char* name : {"ComboBoxGpio0", "ComboBoxGpio1"}) {
      QCOMPARE(Child<QComboBox>(form, name).count(), 12);
      QCOMPARE(Child<QComboBox>(form, name).currentText(), QString("None"));
    }
    QCOMPARE(Child<QLabel>(form, "Label1").text(), QString("GPIO-0 Header"));
    QCOMPARE(Child<QLabel>(form, "Label2").text(), QString("GPIO-1 Header"));
    QVERIFY(Child<QLabel>(form, "ImageGpio0").isHidden());
    QVERIFY(Child<QLabel>(form, "ImageGpio1").isHidden());
    QVERIFY(!Child<QPushButton>(form, "ButtonMainBoardSelect").isHidden());
    QCOMPARE(Sorted(form.Picture()->VisibleHighlights()),
             Sorted({"ShapeOSC", "ShapeLED", "ShapeButton", "ShapeSwitch", "ShapeADC", "ShapeHDMI",
                     "ShapeUART", "ShapeSDRAM"}));
    QVERIFY(Host().messages.empty());
  }

  void theControlsFitTheirForms() {
    for (BoardId board : {BoardId::Kestrin, BoardId::Tamsel, BoardId::Vardon, BoardId::Orvel}) {
      const BoardForm& form = Open(board);
      ExpectControlsFit(form);
      // The group box is checked separately because ExpectControlsFit walks only direct children.
      ExpectControlsFit(Child<QGroupBox>(form, "GroupBox1"));
      // The board's picture and highlights cover the whole panel.
      QCOMPARE(Child<QWidget>(form, "ImageBoard").geometry(),
               Child<QWidget>(form, "Panel1").rect());
    }
  }

  void everyTextFitsItsControl() {
    for (BoardId board : {BoardId::Kestrin, BoardId::Tamsel, BoardId::Vardon, BoardId::Orvel}) {
      ExpectTextsFit(Open(board));
    }
  }

  void everyEntryFitsItsDropDownList() {
    for (BoardId board : {BoardId::Kestrin, BoardId::Tamsel, BoardId::Vardon, BoardId::Orvel}) {
      BoardForm& form = Open(board);
      // The board's number labels any failure, so a failing entry can be traced to its board.
      ExpectEntriesFit(form, QString::number(ToInt(board)));
      // The HSMC cards follow the voltage.
      if (auto* voltage = form.findChild<QComboBox*>("ComboBoxHsmcVol")) {
        for (const QString entry : {"3.3 V", "1.8 V"}) {
          // The entries are re-measured after each voltage since the list's contents change with
          // it.
          QVERIFY(Choose(*voltage, entry));
          ExpectEntriesFit(form, entry);
        }
      }
    }
  }

  void eachBoxDrivesItsOwnFlagAndHighlight() {
    for (BoardId board : {BoardId::Kestrin, BoardId::Tamsel, BoardId::Vardon, BoardId::Orvel}) {
      ExpectBoxesAreIndependent(Open(board));
    }
  }

  // ---------------------------------------------------------------- shared behaviour

  void theMainWindowHostsEachBoardsForm() {
    const struct {
      BoardId id;
      const char* caption;
      QSize size;
    } cases[] = {
        {BoardId::Kestrin, "Kestrin", {781, 471}},
        {BoardId::Tamsel, "Tamsel", {789, 520}},
        {BoardId::Vardon, "Vardon", {789, 536}},
    };
    for (const auto& c : cases) {
      // A new main window for each case, so no hosted form carries over between cases.
      MainWindow main(kAllBoards);
      main.HostBoardForm(c.id);
      QVERIFY(main.HostedForm());
      QCOMPARE(main.HostedForm()->Id(), c.id);
      QCOMPARE(main.windowTitle(), QString(c.caption) + " V" + kVersion);
      // The window takes the hosted form's size: Kestrin's 781 x 471 matches the form size checked
      // at its first start.
      QCOMPARE(main.size(), c.size);
    }
    // Replacing the first form does not close it, so no default.cfg is written.
    QVERIFY(!QFile::exists(Path("default.cfg")));
    QVERIFY(Host().messages.empty());
  }

  // Switching boards keeps each board's choices for the run: switching back shows them again,
  // whatever boards came between.
  void eachBoardKeepsItsChoicesWhenTheBoardChanges() {
    // One main window for the whole test, so each board's choices are kept within it as boards
    // switch.
    MainWindow main(kAllBoards);
    main.HostBoardForm(BoardId::Vardon);
    // The lambda looks up the currently hosted form on every call, so after a switch it finds the
    // new form's widgets.
    auto in = [&main](const char* name) -> QWidget& {
      return Child<QWidget>(*main.HostedForm(), name);
    };
    // The voltage is chosen before the card, since the HSMC card list follows the voltage.
    QVERIFY(Choose(static_cast<QComboBox&>(in("ComboBoxHsmcVol")), "3.3 V"));
    QVERIFY(Choose(static_cast<QComboBox&>(in("ComboBoxHsmc")), "HSMC Breakout Adaptor"));
    static_cast<QLineEdit&>(in("EditPrefixHsmc")).setText("B_");
    static_cast<QLineEdit&>(in("EditProjectName")).setText("vproj");
    // Orvel gets its own name; Tamsel is then hosted untouched, and the switch back to Vardon must
    // show all four choices.
    main.HostBoardForm(BoardId::Orvel);
    static_cast<QLineEdit&>(in("EditProjectName")).setText("oproj");
    main.HostBoardForm(BoardId::Tamsel);
    main.HostBoardForm(BoardId::Vardon);
    QCOMPARE(static_cast<QComboBox&>(in("ComboBoxHsmcVol")).currentText(), QString("3.3 V"));
    QCOMPARE(static_cast<QComboBox&>(in("ComboBoxHsmc")).currentText(),
             QString("HSMC Breakout Adaptor"));
    QCOMPARE(static_cast<QLineEdit&>(in("EditPrefixHsmc")).text(), QString("B_"));
    QCOMPARE(static_cast<QLineEdit&>(in("EditProjectName")).text(), QString("vproj"));
    // The restored choices also restore the picture: the 3.3 V highlight is visible again.
    QVERIFY(main.HostedForm()->Picture()->IsHighlightVisible("ShapeHsmc3V3"));
    main.HostBoardForm(BoardId::Orvel);
    QCOMPARE(static_cast<QLineEdit&>(in("EditProjectName")).text(), QString("oproj"));
    // A board hosted for the first time starts from its defaults.
    main.HostBoardForm(BoardId::Kestrin);
    QCOMPARE(static_cast<QLineEdit&>(in("EditProjectName")).text(), QString("Kestrin"));
    QVERIFY(Host().messages.empty());
  }

  void changeMainBoardAsksTheOwnerForTheSelector() {
    const BoardForm& form = Open(BoardId::Tamsel);
    SelectorRequests requests;
    // The filter sits on the owner, where the form posts its request.
    Owner().installEventFilter(&requests);
    Click(form, "ButtonMainBoardSelect");
    // The request is posted rather than sent, so it must be delivered before it can be counted.
    QCoreApplication::sendPostedEvents(&Owner());
    // Exactly one request for one click.
    QCOMPARE(requests.count, 1);
  }

  void kestrinGeneratesItsProjectInItsFolder() {
    BoardForm& form = Open(BoardId::Kestrin);
    // Choosing a card shows both the header's highlight and its card picture.
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio0"), "GPIO Default"));
    QVERIFY(form.Picture()->IsHighlightVisible("ShapeGpio0"));
    QVERIFY(!Child<QLabel>(form, "ImageGpio0").isHidden());
    Generate(form, "CodeGenerated/KESTRIN/Kestrin", "Kestrin");
    QCOMPARE(Host().Texts(),
             std::vector<std::string>{kSuccessHead + PathText("CodeGenerated/KESTRIN/Kestrin/")});
    // All five generated files are compared with the stored expected output.
    ExpectGolden("CodeGenerated/KESTRIN/Kestrin", "kestrin_all",
                 {"Kestrin.qpf", "Kestrin.qsf", "Kestrin.v", "Kestrin.sdc", "Kestrin.htm"});
  }

  // Generating over a project lists the files it replaces and those it keeps first; No leaves
  // the folder as it was, Yes keeps the user's edited top level in the backup folder and says
  // so.
  void aRegenerationAsksWithTheFilesItReplacesAndKeeps() {
    BoardForm& form = Open(BoardId::Kestrin);
    const QString folder = "CodeGenerated/KESTRIN/Kestrin";
    // The first generation into an empty folder asks nothing and lets the file dialog skip its
    // overwrite confirmation.
    Generate(form, folder, "Kestrin");
    QVERIFY(Host().questions.empty());
    QVERIFY(!Host().dialogs.at(0).confirmOverwrite);
    const QString top = Path(folder + "/Kestrin.v");
    // The expected contents after the user's edit, kept to compare against later.
    const QByteArray edited = ReadAll(top) + "// mine\r\n";
    {
      // The file is scoped so it is closed and flushed before the next generation reads the
      // folder.
      QFile file(top);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
      file.write("// mine\r\n");
    }
    // Changing a choice makes the regeneration differ from what was written.
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio0"), "GPIO Default"));
    // The first round answers No, the second Yes; each round clears the host's records and queues
    // one answer.
    for (const bool yes : {false, true}) {
      Host().messages.clear();
      Host().questions.clear();
      Host().dialogs.clear();
      Host().confirmAnswers = {yes};
      Generate(form, folder, "Kestrin");
      // Each round asks exactly one question, listing replaced files and the edited top level kept
      // in the backup folder.
      QCOMPARE(Host().questions.size(), size_t(1));
      const std::string& question = Host().questions[0].text;
      QVERIFY2(question.find("Generate replaces these files:\r\n    Kestrin.qpf\r\n    "
                             "Kestrin.qsf") != std::string::npos,
               question.c_str());
      QVERIFY2(question.find("kept in brenvale-backup before they are replaced:\r\n    "
                             "Kestrin.v\r\n") != std::string::npos,
               question.c_str());
      QVERIFY(Host().questions[0].detail.find("The top level gains") != std::string::npos);
      // After No nothing is reported and the edited top level stays as the user left it.
      if (!yes) {
        QVERIFY(Host().messages.empty());
        QCOMPARE(ReadAll(top), edited);
      }
    }
    // The records were cleared at the start of the Yes round, so these two texts come from it
    // alone: the backup notice, then success.
    QCOMPARE(Host().Texts().size(), size_t(2));
    QVERIFY(Host().Texts()[0].rfind("Kestrin.v differs from what Brenvale wrote; it is kept as ",
                                    0) == 0);
    QCOMPARE(Host().Texts()[1], kSuccessHead + PathText(folder + "/"));
    // The top level was replaced, and its backup copy holds the user's edited bytes.
    QVERIFY(ReadAll(top) != edited);
    QCOMPARE(ReadAll(Path(folder + "/brenvale-backup/20261212-090507/Kestrin.v")), edited);
  }

  void kestrinRefusesABadPrefixBeforeAnyDialog() {
    BoardForm& form = Open(BoardId::Kestrin);
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio0"), "GPIO Default"));
    Child<QLineEdit>(form, "EditPrefixGpio0").setText("P 0");
    // Both Generate and Save Setting are refused, each with one error message.
    Click(form, "ButtonGen");
    Click(form, "ButtonSave");
    QCOMPARE(Host().messages.size(), size_t(2));
    QVERIFY(Host().messages[0].text.find("prefix \"P 0\"") != std::string::npos);
    QCOMPARE(Host().messages[0].icon, MessageIcon::Error);
    // The refusal comes before any file dialog is opened.
    QVERIFY(Host().dialogs.empty());
  }

  void tamselExitSavesBothHeadersForTheNextStart() {
    {
      BoardForm& form = Open(BoardId::Tamsel);
      QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio0"), "Camera Card"));
      Child<QLineEdit>(form, "EditPrefixGpio0").setText("C_");
      QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio1"), "GPIO Default"));
      Child<QLineEdit>(form, "EditPrefixGpio1").setText("G_");
      // HPS starts unchecked and UART checked, so these clicks invert both defaults.
      Child<QCheckBox>(form, "CheckBoxHPS").click();
      Child<QCheckBox>(form, "CheckBoxUART").click();
      Click(form, "ButtonExit");
      CloseOwner();
    }
    // The saved file must have the exact size expected for Tamsel's settings.
    QCOMPARE(ReadAll(Path("default.cfg")).size(), 416);
    // Opening the board again must read the saved choices back from default.cfg.
    BoardForm& form = Open(BoardId::Tamsel);
    QCOMPARE(Child<QComboBox>(form, "ComboBoxGpio0").currentText(), QString("Camera Card"));
    QCOMPARE(Child<QLineEdit>(form, "EditPrefixGpio0").text(), QString("C_"));
    QCOMPARE(Child<QComboBox>(form, "ComboBoxGpio1").currentText(), QString("GPIO Default"));
    QCOMPARE(Child<QLineEdit>(form, "EditPrefixGpio1").text(), QString("G_"));
    QVERIFY(Child<QCheckBox>(form, "CheckBoxHPS").isChecked());
    QVERIFY(!Child<QCheckBox>(form, "CheckBoxUART").isChecked());
    const QStringList visible = form.Picture()->VisibleHighlights();
    // Both headers' highlights show because each holds a card.
    QVERIFY(visible.contains("ShapeGpio0") && visible.contains("ShapeGpio1"));
    QVERIFY(visible.contains("ShapeHPS") && !visible.contains("ShapeUART"));
    QCOMPARE(Child<QLabel>(form, "ImageGpio1").property("pictureName").toString(),
             QString("GPIO_80_BITMAP"));
  }

  // ---------------------------------------------------------------- Tamsel's two headers

  void tamselBothDefaultHeadersGetTheirOwnNames() {
    BoardForm& form = Open(BoardId::Tamsel);
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio0"), "GPIO Default"));
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio1"), "GPIO Default"));
    Generate(form, "CodeGenerated/TAMSEL/TAMSEL", "TAMSEL");
    QCOMPARE(Host().Texts(),
             std::vector<std::string>{kSuccessHead + PathText("CodeGenerated/TAMSEL/TAMSEL/")});
    const QByteArray v = ReadAll(Path("CodeGenerated/TAMSEL/TAMSEL/TAMSEL.v"));
    // GPIO_0 is followed by a comma and GPIO_1 closes the port list, so each header gets its own
    // port name.
    QVERIFY(v.contains("\t\tGPIO_0,\r\n"));
    QVERIFY(v.contains("\t\tGPIO_1\r\n);"));
  }

  void tamselRefusesTheSamePrefixOnBothHeaders_data() {
    QTest::addColumn<QString>("prefix0");
    QTest::addColumn<QString>("prefix1");
    QTest::newRow("the same prefix") << "P_"
                                     << "P_";
    // Prefixes differing only in case count as the same prefix, as the second row expects the same
    // refusal.
    QTest::newRow("prefixes that differ only in case") << "A_"
                                                       << "a_";
  }

  void tamselRefusesTheSamePrefixOnBothHeaders() {
    QFETCH(QString, prefix0);
    QFETCH(QString, prefix1);
    BoardForm& form = Open(BoardId::Tamsel);
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio0"), "GPIO Default"));
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio1"), "GPIO Default"));
    Child<QLineEdit>(form, "EditPrefixGpio0").setText(prefix0);
    Child<QLineEdit>(form, "EditPrefixGpio1").setText(prefix1);
    Click(form, "ButtonGen");
    Click(form, "ButtonSave");
    const std::string conflict =
        "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type "
        "of daughter boards.";
    // Generate and Save Setting both give the same conflict message, and no dialog opens.
    QCOMPARE(Host().Texts(), (std::vector<std::string>{conflict, conflict}));
    QCOMPARE(Host().messages[0].icon, MessageIcon::Error);
    QVERIFY(Host().dialogs.empty());
    // Another prefix on one header ends the conflict: Save Setting asks for its file.
    Child<QLineEdit>(form, "EditPrefixGpio1").setText("Q_");
    Host().messages.clear();
    Click(form, "ButtonSave");
    QVERIFY(Host().messages.empty());
    QCOMPARE(Host().dialogs.size(), size_t(1));
  }

  // Both prefixes of a conflict are marked as the second is typed, and unmarked together.
  void tamselMarksBothPrefixesOfAConflict() {
    BoardForm& form = Open(BoardId::Tamsel);
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio0"), "Camera Card"));
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio1"), "Camera Card"));
    auto& prefix0 = Child<QLineEdit>(form, "EditPrefixGpio0");
    auto& prefix1 = Child<QLineEdit>(form, "EditPrefixGpio1");
    // Two empty prefixes on the same card clash already.
    QVERIFY(prefix0.property("refused").toBool() && prefix1.property("refused").toBool());
    QTest::keyClicks(&prefix0, "A_");
    // Typing a prefix into one field ends the clash, and both marks clear together.
    QVERIFY(!prefix0.property("refused").toBool() && !prefix1.property("refused").toBool());
    // "a_" differs from "A_" only in case, which brings the conflict back on both fields.
    QTest::keyClicks(&prefix1, "a_");
    for (const QLineEdit* prefix : {&prefix0, &prefix1}) {
      QVERIFY(prefix->property("refused").toBool());
      QVERIFY2(prefix->toolTip().startsWith("GPIO-0 and GPIO-1 cannot have the same prefix name"),
               qPrintable(prefix->toolTip()));
    }
    // The project name is not marked by a prefix conflict.
    QVERIFY(!Child<QLineEdit>(form, "EditProjectName").property("refused").toBool());
    QVERIFY(Host().messages.empty());
  }

  void tamselRefusesCardsWhosePortsClashBeforeTheDialog() {
    BoardForm& form = Open(BoardId::Tamsel);
    // Cards 13 and 55 pass every input rule; only the model check refuses them.
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio0"), QString::fromStdString(CardLabel(13))));
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio1"), QString::fromStdString(CardLabel(55))));
    Click(form, "ButtonGen");
    QCOMPARE(Host().Texts(),
             std::vector<std::string>{"Failed to generate Quartus project: TAMSEL.qpf."});
    QCOMPARE(Host().messages[0].icon, MessageIcon::Error);
    // The model check's reason is the detail.
    const std::optional<Problem> problem =
        ValidateChoices(*form.CollectedBoard(), CheckScope::Generating);
    QVERIFY(problem && !problem->reason.empty());
    QCOMPARE(Host().messages[0].detail, problem->reason);
    QVERIFY(Host().dialogs.empty());
    // The refusal comes before any folder is created.
    QVERIFY(!QDir(Path("CodeGenerated/TAMSEL/TAMSEL")).exists());
  }

  void tamselWarnsOfTheLpddr4Ip() {
    BoardForm& form = Open(BoardId::Tamsel);
    // Only the LPDDR4B box is clicked, so only its highlight shows.
    Child<QCheckBox>(form, "CheckBoxLPDDR4B").click();
    Child<QCheckBox>(form, "CheckBoxHPS").click();
    QVERIFY(form.Picture()->IsHighlightVisible("ShapeLPDDR4B"));
    QVERIFY(!form.Picture()->IsHighlightVisible("ShapeLPDDR4A"));
    Generate(form, "CodeGenerated/TAMSEL/TAMSEL", "TAMSEL");
    QCOMPARE(Host().messages.size(), size_t(2));
    // The second message is the LPDDR4 warning, shown with an information icon rather than as an
    // error.
    QCOMPARE(Host().messages[1].text,
             std::string("===== LPDDR4 System warning =====\r\n"
                         "To prevent any errors while compiling your Quartus project, \r\n"
                         "please add the Altera LPDDR4 IP to your design.\r\n"));
    QCOMPARE(Host().messages[1].icon, MessageIcon::Information);
  }
};

// QTEST_MAIN supplies main and runs every private slot; the moc include after it is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(BoardFormsTest)
#include "BoardForms_test.moc"
