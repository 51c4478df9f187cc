// The Kestrin, Tamsel and Vardon forms as a user meets them, under the offscreen platform. Each
// form is created directly with a plain owner window; the file dialogs and message boxes are
// answered by the test through the host.
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "app/MainWindow.h"
#include "boards/tamsel/TamselBoard.h"
#include "forms/BoardForm.h"
#include "forms/BoardView.h"
#include "tests/gui/FormTesting.h"

using namespace brenvale;
using namespace brenvale::test;

namespace {

const BoardOffer kAllBoards({BoardId::Vardon, BoardId::Tamsel, BoardId::Orvel, BoardId::Kestrin});

// Every check box shows its flag of the block: the box is found by the caption the block's
// layout gives the flag, and the form has no box without a flag.
void ExpectBoxesShow(const BoardForm& form) {
  int flags = 0;
  const QList<QCheckBox*> boxes = form.findChildren<QCheckBox*>();
  for (const FieldValue& field : form.CurrentBoard().Settings().Fields()) {
    if (field.type != FieldType::Flag) continue;
    ++flags;
    const QString caption = QString::fromStdString(field.caption);
    const auto box = std::find_if(boxes.begin(), boxes.end(),
                                  [&](const QCheckBox* b) { return b->text() == caption; });
    QVERIFY2(box != boxes.end(), qPrintable("no check box " + caption));
    QVERIFY2((*box)->isChecked() == (field.number != 0), qPrintable(caption));
  }
  QCOMPARE(boxes.size(), flags);
}

QStringList Sorted(QStringList names) {
  names.sort();
  return names;
}

// The named controls of a container lie inside it and do not cover one another.
void ExpectControlsFit(const QWidget& container) {
  QList<const QWidget*> controls;
  for (const QObject* child : container.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (!widget || widget->isWindow() || widget->objectName().isEmpty() ||
        widget->objectName().startsWith("qt_")) {
      continue;
    }
    QVERIFY2(container.rect().contains(widget->geometry()),
             qPrintable(widget->objectName() + " leaves " + container.objectName()));
    controls << widget;
  }
  for (int i = 0; i < controls.size(); ++i) {
    for (int j = i + 1; j < controls.size(); ++j) {
      QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
               qPrintable(controls[i]->objectName() + " covers " + controls[j]->objectName()));
    }
  }
}

// The flags of the block the widgets make, by caption.
std::map<std::string, int64_t> CollectedFlags(const BoardForm& form) {
  std::map<std::string, int64_t> values;
  for (const FieldValue& field : form.CollectedBoard()->Settings().Fields()) {
    if (field.type == FieldType::Flag) values[field.caption] = field.number;
  }
  return values;
}

// Counts the selector requests a form posts to its owner.
class SelectorRequests : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == kSelectBoardEvent) ++count;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class BoardFormsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<FreshFolder> folder_;
  // The owner of the form under test, which deletes the form with it.
  std::unique_ptr<QWidget> owner_;

  RecordingHost& Host() { return folder_->host; }
  QString Path(const QString& name) const { return folder_->Path(name); }

  BoardForm& Open(BoardId board) {
    owner_ = std::make_unique<QWidget>();
    BoardForm* form = CreateBoardForm(board, kAllBoards, owner_.get());
    if (!form) qFatal("no form of board %d", ToInt(board));
    return *form;
  }
  template <class Widget>
  static Widget& W(const BoardForm& form, const char* name) {
    return Child<Widget>(form, name);
  }
  static void Click(const BoardForm& form, const char* button) {
    QTest::mouseClick(&W<QPushButton>(form, button), Qt::LeftButton);
  }

  // Generate, with the project dialog answered by the project file in the proposed folder.
  void Generate(BoardForm& form, const QString& folder, const QString& name) {
    Host().dialogAnswers = {folder_->PathText(folder + "/" + name + ".qpf")};
    Click(form, "ButtonGen");
    QCOMPARE(QString::fromStdString(Host().dialogs.at(0).initialDir), Path(folder + "/"));
  }

  // Clicking a box changes its own flag in the collected block and its own highlight, and
  // nothing else.
  void ExpectBoxesAreIndependent(BoardForm& form) {
    for (QCheckBox* box : form.findChildren<QCheckBox*>()) {
      if (!box->isEnabled()) continue;
      const std::map<std::string, int64_t> before = CollectedFlags(form);
      const QStringList shown = form.Picture()->VisibleHighlights();
      box->click();
      std::map<std::string, int64_t> after = CollectedFlags(form);
      const std::string caption = box->text().toStdString();
      QVERIFY2(after.count(caption) && after[caption] != before.at(caption), caption.c_str());
      after[caption] = before.at(caption);
      QVERIFY2(after == before, caption.c_str());
      QStringList changed;
      for (const QString& name : form.Picture()->VisibleHighlights()) {
        if (!shown.contains(name)) changed << name;
      }
      for (const QString& name : shown) {
        if (!form.Picture()->IsHighlightVisible(name)) changed << name;
      }
      QVERIFY2(changed.size() == 1, qPrintable(box->text() + ": " + changed.join(",")));
      box->click();
    }
  }

  void ExpectGolden(const QString& folder, const char* golden, const QStringList& files) {
    for (const QString& file : files) {
      QVERIFY2(ReadAll(Path(folder + "/" + file)) ==
                   ReadAll(QString(BRENVALE_SOURCE_DIR) + "/tests/golden/" + golden + "/" + file),
               qPrintable(file));
    }
  }

 private slots:
  void init() { folder_ = std::make_unique<FreshFolder>(); }
  void cleanup() {
    owner_.reset();
    folder_.reset();
  }

  // ---------------------------------------------------------------- first start, layout

  void kestrinStartsWithItsDefaults() {
    BoardForm& form = Open(BoardId::Kestrin);
    QCOMPARE(owner_->windowTitle(), QString("Kestrin V1.0.0"));
    QCOMPARE(form.size(), QSize(781, 471));
    QCOMPARE(W<QLineEdit>(form, "EditProjectName").text(), QString("Kestrin"));
    ExpectBoxesShow(form);
    QCOMPARE(W<QComboBox>(form, "ComboBoxGpio0").count(), 12);
    QCOMPARE(W<QComboBox>(form, "ComboBoxGpio0").currentText(), QString("None"));
    QVERIFY(W<QLabel>(form, "ImageGpio0").isHidden());
    QVERIFY(!W<QPushButton>(form, "ButtonMainBoardSelect").isHidden());
    QCOMPARE(Sorted(form.Picture()->VisibleHighlights()),
             Sorted({"ShapeOSC", "ShapeLED", "ShapeHEX", "ShapeButton", "ShapeSwitch", "ShapeADC",
                     "ShapeHDMI", "ShapeUART", "ShapeSDRAM"}));
    QVERIFY(Host().messages.empty());
  }

  void tamselStartsWithItsDefaults() {
    BoardForm& form = Open(BoardId::Tamsel);
    QCOMPARE(owner_->windowTitle(), QString("Tamsel V1.0.0"));
    QCOMPARE(form.size(), QSize(789, 520));
    QCOMPARE(W<QLineEdit>(form, "EditProjectName").text(), QString("TAMSEL"));
    ExpectBoxesShow(form);
    for (const char* name : {"ComboBoxGpio0", "ComboBoxGpio1"}) {
      QCOMPARE(W<QComboBox>(form, name).count(), 12);
      QCOMPARE(W<QComboBox>(form, name).currentText(), QString("None"));
    }
    QCOMPARE(W<QLabel>(form, "Label1").text(), QString("GPIO-0 Header"));
    QCOMPARE(W<QLabel>(form, "Label2").text(), QString("GPIO-1 Header"));
    QVERIFY(W<QLabel>(form, "ImageGpio0").isHidden());
    QVERIFY(W<QLabel>(form, "ImageGpio1").isHidden());
    QVERIFY(!W<QPushButton>(form, "ButtonMainBoardSelect").isHidden());
    QCOMPARE(Sorted(form.Picture()->VisibleHighlights()),
             Sorted({"ShapeOSC", "ShapeLED", "ShapeButton", "ShapeSwitch", "ShapeADC", "ShapeHDMI",
                     "ShapeUART", "ShapeSDRAM"}));
    QVERIFY(Host().messages.empty());
  }

  void vardonStartsWithItsDefaults() {
    BoardForm& form = Open(BoardId::Vardon);
    QCOMPARE(owner_->windowTitle(), QString("Vardon V1.0.0"));
    QCOMPARE(form.size(), QSize(789, 536));
    QCOMPARE(W<QWidget>(form, "Panel1").size(), QSize(417, 481));
    QCOMPARE(W<QLineEdit>(form, "EditProjectName").text(), QString("Vardon"));
    QCOMPARE(W<QComboBox>(form, "ComboBoxFileType").currentText(), QString("Verilog"));
    ExpectBoxesShow(form);
    QVERIFY(W<QCheckBox>(form, "CheckBoxDDR4").isEnabled());
    QCOMPARE(W<QComboBox>(form, "ComboBoxGpio").count(), 12);
    QCOMPARE(W<QComboBox>(form, "ComboBoxGpio").currentText(), QString("None"));
    QCOMPARE(W<QComboBox>(form, "ComboBoxHsmcVol").currentText(), QString("2.5 V (Default)"));
    QCOMPARE(W<QComboBox>(form, "ComboBoxHsmc").count(), 19);
    QCOMPARE(W<QComboBox>(form, "ComboBoxHsmc").currentText(), QString("None"));
    QCOMPARE(W<QLabel>(form, "Label5").text(), QString("IO Voltage:"));
    QCOMPARE(W<QLabel>(form, "Label7").text(), QString("Top File Type:"));
    QVERIFY(W<QLabel>(form, "ImageGpio").isHidden());
    QVERIFY(W<QLabel>(form, "ImageHSMC").isHidden());
    QCOMPARE(W<QLabel>(form, "ImageVol").property("pictureName").toString(),
             QString("VARDON_HSMC_JUMPER"));
    QCOMPARE(Sorted(form.Picture()->VisibleHighlights()),
             Sorted({"ShapeOSC", "ShapeLED", "ShapeButton", "ShapeSwitch", "ShapeVGA", "ShapeSDRAM",
                     "ShapeDDR4", "ShapeAudio", "ShapeVideoIn", "ShapeADC", "ShapeSeg7", "ShapeIR",
                     "ShapeMIPI", "ShapeHsmc2V5"}));
    QVERIFY(Host().messages.empty());
  }

  void theHsmcListsFollowTheVoltage() {
    BoardForm& form = Open(BoardId::Vardon);
    const struct {
      const char* voltage;
      std::vector<CardId> cards;
    } cases[] = {
        {"3.3 V", {0, 17, 57, 58, 59}},
        {"2.5 V (Default)",
         {0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36, 61}},
        {"1.8 V", {0, 17}},
    };
    auto& hsmc = W<QComboBox>(form, "ComboBoxHsmc");
    for (const auto& c : cases) {
      QVERIFY(Choose(W<QComboBox>(form, "ComboBoxHsmcVol"), c.voltage));
      QStringList expected;
      for (CardId card : c.cards) expected << QString::fromStdString(CardLabel(card));
      QStringList listed;
      for (int i = 0; i < hsmc.count(); ++i) listed << hsmc.itemText(i);
      QCOMPARE(listed, expected);
      QCOMPARE(hsmc.currentIndex(), 0);
      QCOMPARE(hsmc.maxVisibleItems(), int(c.cards.size()));
    }
  }

  void theControlsFitTheirForms() {
    for (BoardId board : {BoardId::Kestrin, BoardId::Tamsel, BoardId::Vardon, BoardId::Orvel}) {
      const BoardForm& form = Open(board);
      ExpectControlsFit(form);
      ExpectControlsFit(W<QGroupBox>(form, "GroupBox1"));
      // The board's picture and highlights cover the whole panel.
      QCOMPARE(W<QWidget>(form, "ImageBoard").geometry(), W<QWidget>(form, "Panel1").rect());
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
        {BoardId::Kestrin, "Kestrin V1.0.0", {781, 471}},
        {BoardId::Tamsel, "Tamsel V1.0.0", {789, 520}},
        {BoardId::Vardon, "Vardon V1.0.0", {789, 536}},
    };
    for (const auto& c : cases) {
      MainWindow main(kAllBoards);
      main.HostBoardForm(c.id);
      QVERIFY(main.HostedForm());
      QCOMPARE(main.HostedForm()->Id(), c.id);
      QCOMPARE(main.windowTitle(), QString(c.caption));
      QCOMPARE(main.size(), c.size);
    }
    // Replacing the first form does not close it, so no default.cfg is written.
    QVERIFY(!QFile::exists(Path("default.cfg")));
    QVERIFY(Host().messages.empty());
  }

  void changeMainBoardAsksTheOwnerForTheSelector() {
    const BoardForm& form = Open(BoardId::Tamsel);
    SelectorRequests requests;
    owner_->installEventFilter(&requests);
    Click(form, "ButtonMainBoardSelect");
    QCoreApplication::sendPostedEvents(owner_.get());
    QCOMPARE(requests.count, 1);
  }

  void kestrinGeneratesItsProjectInItsFolder() {
    BoardForm& form = Open(BoardId::Kestrin);
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxGpio0"), "GPIO Default"));
    QVERIFY(form.Picture()->IsHighlightVisible("ShapeGpio0"));
    QVERIFY(!W<QLabel>(form, "ImageGpio0").isHidden());
    Generate(form, "CodeGenerated/KESTRIN/Kestrin", "Kestrin");
    QCOMPARE(Host().Texts(),
             std::vector<std::string>{kSuccessHead +
                                      folder_->PathText("CodeGenerated/KESTRIN/Kestrin/")});
    ExpectGolden("CodeGenerated/KESTRIN/Kestrin", "kestrin_all",
                 {"Kestrin.qpf", "Kestrin.qsf", "Kestrin.v", "Kestrin.sdc", "Kestrin.htm"});
  }

  void kestrinRefusesABadPrefixBeforeAnyDialog() {
    BoardForm& form = Open(BoardId::Kestrin);
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxGpio0"), "GPIO Default"));
    W<QLineEdit>(form, "EditPrefixGpio0").setText("P 0");
    Click(form, "ButtonGen");
    Click(form, "ButtonSave");
    QCOMPARE(Host().messages.size(), size_t(2));
    QVERIFY(Host().messages[0].text.find("prefix \"P 0\"") != std::string::npos);
    QCOMPARE(Host().messages[0].icon, MessageIcon::Error);
    QVERIFY(Host().dialogs.empty());
  }

  void tamselExitSavesBothHeadersForTheNextStart() {
    {
      BoardForm& form = Open(BoardId::Tamsel);
      QVERIFY(Choose(W<QComboBox>(form, "ComboBoxGpio0"), "Camera Card"));
      W<QLineEdit>(form, "EditPrefixGpio0").setText("C_");
      QVERIFY(Choose(W<QComboBox>(form, "ComboBoxGpio1"), "GPIO Default"));
      W<QLineEdit>(form, "EditPrefixGpio1").setText("G_");
      W<QCheckBox>(form, "CheckBoxHPS").click();
      W<QCheckBox>(form, "CheckBoxUART").click();
      Click(form, "ButtonExit");
      owner_.reset();
    }
    QCOMPARE(ReadAll(Path("default.cfg")).size(), 416);
    BoardForm& form = Open(BoardId::Tamsel);
    QCOMPARE(W<QComboBox>(form, "ComboBoxGpio0").currentText(), QString("Camera Card"));
    QCOMPARE(W<QLineEdit>(form, "EditPrefixGpio0").text(), QString("C_"));
    QCOMPARE(W<QComboBox>(form, "ComboBoxGpio1").currentText(), QString("GPIO Default"));
    QCOMPARE(W<QLineEdit>(form, "EditPrefixGpio1").text(), QString("G_"));
    QVERIFY(W<QCheckBox>(form, "CheckBoxHPS").isChecked());
    QVERIFY(!W<QCheckBox>(form, "CheckBoxUART").isChecked());
    const QStringList visible = form.Picture()->VisibleHighlights();
    QVERIFY(visible.contains("ShapeGpio0") && visible.contains("ShapeGpio1"));
    QVERIFY(visible.contains("ShapeHPS") && !visible.contains("ShapeUART"));
    QCOMPARE(W<QLabel>(form, "ImageGpio1").property("pictureName").toString(),
             QString("GPIO_80_BITMAP"));
  }

  // ---------------------------------------------------------------- Tamsel's two headers

  void tamselBothDefaultHeadersGetTheirOwnNames() {
    BoardForm& form = Open(BoardId::Tamsel);
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxGpio0"), "GPIO Default"));
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxGpio1"), "GPIO Default"));
    QVERIFY(static_cast<const TamselBoard&>(*form.CollectedBoard()).BothHeadersDefault());
    Generate(form, "CodeGenerated/TAMSEL/TAMSEL", "TAMSEL");
    QCOMPARE(Host().Texts(), std::vector<std::string>{
                                 kSuccessHead + folder_->PathText("CodeGenerated/TAMSEL/TAMSEL/")});
    const QByteArray v = ReadAll(Path("CodeGenerated/TAMSEL/TAMSEL/TAMSEL.v"));
    QVERIFY(v.contains("\t\tGPIO_0,\r\n"));
    QVERIFY(v.contains("\t\tGPIO_1\r\n);"));
  }

  void tamselRefusesTheSamePrefixOnBothHeaders_data() {
    QTest::addColumn<QString>("prefix0");
    QTest::addColumn<QString>("prefix1");
    QTest::newRow("the same prefix") << "P_"
                                     << "P_";
    QTest::newRow("prefixes that differ only in case") << "A_"
                                                       << "a_";
  }

  void tamselRefusesTheSamePrefixOnBothHeaders() {
    QFETCH(QString, prefix0);
    QFETCH(QString, prefix1);
    BoardForm& form = Open(BoardId::Tamsel);
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxGpio0"), "GPIO Default"));
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxGpio1"), "GPIO Default"));
    W<QLineEdit>(form, "EditPrefixGpio0").setText(prefix0);
    W<QLineEdit>(form, "EditPrefixGpio1").setText(prefix1);
    Click(form, "ButtonGen");
    Click(form, "ButtonSave");
    const std::string conflict =
        "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type "
        "of daughter boards.";
    QCOMPARE(Host().Texts(), (std::vector<std::string>{conflict, conflict}));
    QCOMPARE(Host().messages[0].icon, MessageIcon::Error);
    QVERIFY(Host().dialogs.empty());
    // Another prefix on one header ends the conflict: Save Setting asks for its file.
    W<QLineEdit>(form, "EditPrefixGpio1").setText("Q_");
    Host().messages.clear();
    Click(form, "ButtonSave");
    QVERIFY(Host().messages.empty());
    QCOMPARE(Host().dialogs.size(), size_t(1));
  }

  void tamselRefusesCardsWhosePortsClashBeforeTheDialog() {
    BoardForm& form = Open(BoardId::Tamsel);
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxGpio0"), QString::fromStdString(CardLabel(13))));
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxGpio1"), QString::fromStdString(CardLabel(55))));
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
    QVERIFY(!QDir(Path("CodeGenerated/TAMSEL/TAMSEL")).exists());
  }

  void tamselWarnsOfTheLpddr4Ip() {
    BoardForm& form = Open(BoardId::Tamsel);
    W<QCheckBox>(form, "CheckBoxLPDDR4B").click();
    W<QCheckBox>(form, "CheckBoxHPS").click();
    QVERIFY(form.Picture()->IsHighlightVisible("ShapeLPDDR4B"));
    QVERIFY(!form.Picture()->IsHighlightVisible("ShapeLPDDR4A"));
    Generate(form, "CodeGenerated/TAMSEL/TAMSEL", "TAMSEL");
    QCOMPARE(Host().messages.size(), size_t(2));
    QCOMPARE(Host().messages[1].text,
             std::string("===== LPDDR4 System warning =====\r\n"
                         "To prevent any errors while compiling your Quartus project, \r\n"
                         "please add the Altera LPDDR4 IP to your design.\r\n"));
    QCOMPARE(Host().messages[1].icon, MessageIcon::Information);
  }

  // ---------------------------------------------------------------- Vardon

  void vardonHpsHoldsDdr4() {
    BoardForm& form = Open(BoardId::Vardon);
    auto& ddr4 = W<QCheckBox>(form, "CheckBoxDDR4");
    auto& hps = W<QCheckBox>(form, "CheckBoxHPS");
    ddr4.click();  // unticked first: the HPS ticks it again
    QVERIFY(!ddr4.isChecked());
    hps.click();
    QVERIFY(ddr4.isChecked());
    QVERIFY(!ddr4.isEnabled());
    QVERIFY(form.Picture()->IsHighlightVisible("ShapeDDR4"));
    QVERIFY(form.Picture()->IsHighlightVisible("ShapeHPS"));
    hps.click();
    QVERIFY(ddr4.isChecked());
    QVERIFY(ddr4.isEnabled());
    QVERIFY(!form.Picture()->IsHighlightVisible("ShapeHPS"));
  }

  void vardonVoltageChangeKeepsOnlyAnOfferedCard() {
    const struct {
      CardId card;
      const char* voltage;
      const char* shape;
      bool kept;
    } cases[] = {
        // The HSMC Default card works at 2.5 V only.
        {2, "1.8 V", "ShapeHsmc1V8", false},
        {2, "3.3 V", "ShapeHsmc3V3", false},
        {17, "3.3 V", "ShapeHsmc3V3", true},  // offered at every voltage
    };
    for (const auto& c : cases) {
      BoardForm& form = Open(BoardId::Vardon);
      const QString card = QString::fromStdString(CardLabel(c.card));
      auto& hsmc = W<QComboBox>(form, "ComboBoxHsmc");
      auto& prefix = W<QLineEdit>(form, "EditPrefixHsmc");
      QVERIFY(Choose(hsmc, card));
      prefix.setText("H_");
      QVERIFY(Choose(W<QComboBox>(form, "ComboBoxHsmcVol"), c.voltage));
      const QString label = QString("%1 at %2").arg(card, c.voltage);
      const BoardSettings& block = form.CurrentBoard().Settings();
      QCOMPARE(block.Number("HsmcVoltage"), W<QComboBox>(form, "ComboBoxHsmcVol").currentIndex());
      QVERIFY2(form.Picture()->IsHighlightVisible(c.shape), qPrintable(label));
      QVERIFY(!form.Picture()->IsHighlightVisible("ShapeHsmc2V5"));
      if (c.kept) {
        QCOMPARE(hsmc.currentText(), card);
        QCOMPARE(block.Number("HsmcCard"), int64_t(c.card));
        QCOMPARE(prefix.text(), QString("H_"));
        QVERIFY(!W<QLabel>(form, "ImageHSMC").isHidden());
        QVERIFY(form.Picture()->IsHighlightVisible("ShapeHSMC"));
      } else {
        QCOMPARE(hsmc.currentText(), QString("None"));
        QCOMPARE(block.Number("HsmcCard"), int64_t(0));
        QVERIFY2(prefix.text().isEmpty(), qPrintable(label));
        QVERIFY(block.Text("PrefixHsmc").empty());
        QVERIFY(W<QLabel>(form, "ImageHSMC").isHidden());
        QVERIFY(!form.Picture()->IsHighlightVisible("ShapeHSMC"));
      }
    }
  }

  void vardonShowsALoadedHsmcChoice() {
    BoardForm& form = Open(BoardId::Vardon);
    auto load = [&](int32_t voltage) {
      WriteSettings(Path("hsmc.cfg"), BoardId::Vardon, [voltage](BoardSettings& settings) {
        settings.SetNumber("HsmcVoltage", voltage);
        settings.SetNumber("HsmcCard", 57);
        settings.SetText("PrefixHsmc", "B_");
        settings.SetNumber("FileType", 1);
      });
      Host().dialogAnswers = {folder_->PathText("hsmc.cfg")};
      Click(form, "ButtonLoad");
    };
    load(0);
    QCOMPARE(W<QComboBox>(form, "ComboBoxFileType").currentText(), QString("VHDL"));
    QCOMPARE(W<QComboBox>(form, "ComboBoxHsmcVol").currentText(), QString("3.3 V"));
    QCOMPARE(W<QComboBox>(form, "ComboBoxHsmc").count(), 5);
    QCOMPARE(W<QComboBox>(form, "ComboBoxHsmc").currentText(),
             QString::fromStdString(CardLabel(57)));
    QCOMPARE(W<QLineEdit>(form, "EditPrefixHsmc").text(), QString("B_"));
    QVERIFY(form.Picture()->IsHighlightVisible("ShapeHsmc3V3"));
    // A card the voltage does not offer leaves the header on "None" without its prefix.
    load(2);
    QCOMPARE(W<QComboBox>(form, "ComboBoxHsmc").currentText(), QString("None"));
    QVERIFY(W<QLineEdit>(form, "EditPrefixHsmc").text().isEmpty());
    // A voltage outside the list (a damaged file) shows as the default entry.
    load(7);
    QCOMPARE(W<QComboBox>(form, "ComboBoxHsmcVol").currentText(), QString("2.5 V (Default)"));
    QCOMPARE(W<QComboBox>(form, "ComboBoxHsmc").count(), 19);
    QVERIFY(Host().messages.empty());
  }

  void vardonGivesTheHsmcDefaultCardItsPrefix() {
    BoardForm& form = Open(BoardId::Vardon);
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxHsmc"), "HSMC Default"));
    QVERIFY(form.Picture()->IsHighlightVisible("ShapeHSMC"));
    Generate(form, "CodeGenerated/Vardon/Vardon", "Vardon");
    QCOMPARE(form.CurrentBoard().Settings().Number("HsmcCard"), int64_t(2));
    QCOMPARE(form.CurrentBoard().Settings().Text("PrefixHsmc"), std::string("HSMC_"));
    const QByteArray qsf = ReadAll(Path("CodeGenerated/Vardon/Vardon/Vardon.qsf"));
    QVERIFY(qsf.contains("IO_STANDARD \"2.5-V LVCMOS\" -to HSMC_D[0]\r\n"));
    QCOMPARE(Host().messages.front().text,
             kSuccessHead + folder_->PathText("CodeGenerated/Vardon/Vardon/"));
  }

  void vardonAt33VWarnsOfTheJumperThenOfTheIp() {
    BoardForm& form = Open(BoardId::Vardon);
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxHsmcVol"), "3.3 V"));
    Generate(form, "CodeGenerated/Vardon/Vardon", "Vardon");
    QCOMPARE(Host().Texts(),
             (std::vector<std::string>{
                 kSuccessHead + folder_->PathText("CodeGenerated/Vardon/Vardon/"),
                 "You have changed the default voltage level of HSMC interface. \nPlease remember "
                 "to change the jumper position on JP3 accordingly.\n\nWanring:\nThe hardware "
                 "could be damaged permanently without proper setting of voltage level.",
                 "===== HPS System warning =====\r\n"
                 "To prevent any errors while compiling your Quartus project, \r\n"
                 "please add below Altera IP to your design.\r\n"
                 "  MIPI\r\n"
                 "  DDR4\r\n"}));
    QCOMPARE(Host().messages[1].icon, MessageIcon::Warning);
    QCOMPARE(Host().messages[2].icon, MessageIcon::Information);
    QVERIFY(ReadAll(Path("CodeGenerated/Vardon/Vardon/Vardon.qsf")).contains("3.3-V LVCMOS"));
  }

  void vardonInVhdlSavesTheFileTypeAndWritesAVhdlTop() {
    BoardForm& form = Open(BoardId::Vardon);
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxFileType"), "VHDL"));
    W<QCheckBox>(form, "CheckBoxHPS").click();
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxGpio"), "GPIO Default"));
    QVERIFY(Choose(W<QComboBox>(form, "ComboBoxHsmc"), "HSMC Default"));
    Host().dialogAnswers = {folder_->PathText("mine")};
    Click(form, "ButtonSave");
    const QByteArray saved = ReadAll(Path("mine.cfg"));
    QCOMPARE(saved.size(), 420);
    QCOMPARE(saved.at(136), '\1');
    QCOMPARE(saved.at(150), '\1');  // HPS

    Host().dialogs.clear();
    Generate(form, "CodeGenerated/Vardon/Vardon", "Vardon");
    QVERIFY(!QFile::exists(Path("CodeGenerated/Vardon/Vardon/Vardon.v")));
    ExpectGolden("CodeGenerated/Vardon/Vardon", "vardon_vhdl",
                 {"Vardon.qpf", "Vardon.qsf", "Vardon.vhd", "Vardon.sdc", "Vardon.htm"});
    QCOMPARE(Host().messages.back().text,
             std::string("===== HPS System warning =====\r\n"
                         "To prevent any errors while compiling your Quartus project, \r\n"
                         "please add below Altera IP to your design.\r\n"
                         "  MIPI\r\n"
                         "  HPS\r\n"));
  }
};

QTEST_MAIN(BoardFormsTest)
#include "BoardForms_test.moc"
