// The Kestrin, Tamsel and Vardon forms as a user meets them, under the offscreen platform. Each
// form is created directly with a plain owner window; the file dialogs and message boxes are
// answered by the test through the host.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>

#include "app/Unitmain.h"
#include "daughter/Daughterboard.h"
#include "forms/Ui_kestrin.h"
#include "forms/Ui_tamsel.h"
#include "forms/Ui_vardon.h"
#include "support/Recordinghost.h"
#include "ui_Ui_kestrin.h"
#include "ui_Ui_tamsel.h"
#include "ui_Ui_vardon.h"

using namespace brenvale;

namespace {

// The success message up to the folder. The tests append the project folder, with its trailing
// slash, and the \r\n breaks are part of the compared text.
const std::string kSuccessHead =
    "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n";

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a user's choice in a drop-down list does: the entry is selected and the list's
// handler runs.
void Choose(QComboBox* combo, const QString& text) {
  // findText matches the whole text, case-sensitively. setCurrentIndex alone does not emit
  // activated, which Qt sends only on a user's choice. Emitting it by hand runs the form's handler
  // as a real choice would.
  const int index = combo->findText(text);
  QVERIFY2(index >= 0, qPrintable(combo->objectName() + ": no entry " + text));
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// Every check box shows its flag of the block: the box is found by the caption the block's
// layout gives the flag, and the form has no box without a flag.
void ExpectBoxesShow(const QWidget& form, const TConfigBoard& config) {
  // For every Flag field of the block, the box with that caption must be ticked exactly when the
  // flag's number is non-zero. The final count shows the form has no box beyond the flags. With
  // two boxes of the same caption, find_if checks only the first.
  int flags = 0;
  for (const FieldValue& field : config.Fields()) {
    if (field.type != FieldType::Flag) continue;
    ++flags;
    const QString caption = QString::fromStdString(field.caption);
    const QList<QCheckBox*> boxes = form.findChildren<QCheckBox*>();
    const auto box = std::find_if(boxes.begin(), boxes.end(),
                                  [&](const QCheckBox* b) { return b->text() == caption; });
    QVERIFY2(box != boxes.end(), qPrintable("no check box " + caption));
    QVERIFY2((*box)->isChecked() == (field.number != 0), qPrintable(caption));
  }
  QCOMPARE(form.findChildren<QCheckBox*>().size(), flags);
}

// Sorts a copy, so list comparisons ignore order.
QStringList Sorted(QStringList names) {
  names.sort();
  return names;
}

// The named controls of a container lie inside it and do not cover one another.
void ExpectControlsFit(const QWidget& container) {
  // Only direct children are checked (children(), not findChildren), and only named ones that are
  // not windows and not Qt's internal "qt_" widgets. Child geometry is in the parent's
  // coordinates, so it is compared with rect() and not geometry(). Every pair is then checked for
  // overlap.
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

// Counts the selector requests a form posts to its owner.
class SelectorRequests : public QObject {
 public:
  // The number of selector events seen since the filter was installed.
  int count = 0;

 protected:
  // Counts only kSelectBoardEvent and returns the base result, so the event still reaches the
  // owner.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == kSelectBoardEvent) ++count;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// Every slot gets a new temporary folder and a RecordingHost whose executable folder is that
// temporary folder, installed by a ScopedHost. Files the forms write, such as default.cfg or
// CodeGenerated, therefore land inside the folder. The form lives under owner_.
class OtherFormsTest : public QObject {
  Q_OBJECT

 private:
  // Members are destroyed in reverse order of declaration: owner_ first, then scoped_, host_ and
  // dir_, the same order cleanup uses explicitly.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<test::RecordingHost> host_;
  std::unique_ptr<ScopedHost> scoped_;
  // The owner of the form under test, which deletes the form with it.
  std::unique_ptr<QWidget> owner_;

  // The path of a file inside this slot's temporary folder.
  QString Path(const QString& name) const { return dir_->filePath(name); }

  template <class Form>
  Form& Open() {
    owner_ = std::make_unique<QWidget>();
    return *new Form(owner_.get());
  }

  // Generate, with the project dialog answered by the project file in the proposed folder.
  template <class Form>
  void Generate(Form& form, const QString& folder, const QString& name) {
    // Gives the project dialog one answer: the project file in the proposed folder. The check
    // reads dialogs.at(0), so a slot that has already opened a dialog clears host_->dialogs first.
    host_->dialogAnswers = {Path(folder + "/" + name + ".qpf").toStdString()};
    QTest::mouseClick(form.ui->ButtonGen, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(host_->dialogs.at(0).initialDir), Path(folder + "/"));
  }

  // Clicking a box changes its own flag in the collected block and its own highlight, and
  // nothing else.
  template <class Form>
  void ExpectBoxesAreIndependent(Form& form) {
    // CollectSettings writes the controls into Config.Settings, and then each Flag field is read
    // by its caption. The check therefore relies on a box's text matching its flag's caption.
    auto flags = [&form] {
      std::map<std::string, int64_t> values;
      form.CollectSettings(form.Config.Settings);
      for (const FieldValue& field : form.Config.Fields()) {
        if (field.type == FieldType::Flag) values[field.caption] = field.number;
      }
      return values;
    };
    // Disabled boxes cannot be clicked and are skipped. The template keyword is needed because
    // Form is a dependent type. Each box is clicked and then clicked again, so every box starts
    // from the form's defaults.
    for (QCheckBox* box : form.template findChildren<QCheckBox*>()) {
      if (!box->isEnabled()) continue;
      const std::map<std::string, int64_t> before = flags();
      const QStringList shown = form.ui->ImageBoard->VisibleHighlights();
      box->click();
      std::map<std::string, int64_t> after = flags();
      const std::string caption = box->text().toStdString();
      // count guards the lookups: the box's caption must be a flag's caption, and that flag must
      // have changed.
      QVERIFY2(after.count(caption) && after[caption] != before.at(caption), caption.c_str());
      // Putting the clicked flag back to its old value lets the equality prove that no other flag
      // moved.
      after[caption] = before.at(caption);
      QVERIFY2(after == before, caption.c_str());
      QStringList changed;
      // changed collects the names newly shown and those newly hidden. Exactly one entry means the
      // click toggled a single highlight.
      for (const QString& name : form.ui->ImageBoard->VisibleHighlights()) {
        if (!shown.contains(name)) changed << name;
      }
      for (const QString& name : shown) {
        if (!form.ui->ImageBoard->IsHighlightVisible(name)) changed << name;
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
  // The executable folder ends with "/". The ScopedHost is made last because it needs the host to
  // exist.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    host_ = std::make_unique<test::RecordingHost>();
    host_->executableDir = (dir_->path() + "/").toStdString();
    scoped_ = std::make_unique<ScopedHost>(*host_);
  }

  // The form goes first, while the recording host is still installed, so anything the form does as
  // it is destroyed is recorded in the temporary folder. Then the ScopedHost, then the host it
  // refers to, then the folder.
  void cleanup() {
    owner_.reset();
    scoped_.reset();
    host_.reset();
    dir_.reset();
  }

  // ---------------------------------------------------------------- first start, layout

  void kestrinStartsWithItsDefaults() {
    // Kestrin's defaults. The nine visible highlights are those of its ticked boxes; the header
    // shape is absent because GPIO-0 is on None. The Change Main Board button is shown on this
    // form.
    TFormKestrin& form = Open<TFormKestrin>();
    QCOMPARE(owner_->windowTitle(), QString("Kestrin V1.0.0"));
    QCOMPARE(form.size(), QSize(781, 471));
    QCOMPARE(form.ui->EditProjectName->text(), QString("Kestrin"));
    ExpectBoxesShow(form, form.Config);
    QCOMPARE(form.ui->ComboBoxGpio0->count(), 12);
    QCOMPARE(form.ui->ComboBoxGpio0->currentText(), QString("None"));
    QVERIFY(form.ui->ImageGpio0->isHidden());
    QVERIFY(!form.ui->ButtonMainBoardSelect->isHidden());
    QCOMPARE(Sorted(form.ui->ImageBoard->VisibleHighlights()),
             Sorted({"ShapeOSC", "ShapeLED", "ShapeHEX", "ShapeButton", "ShapeSwitch", "ShapeADC",
                     "ShapeHDMI", "ShapeUART", "ShapeSDRAM"}));
    QVERIFY(host_->messages.empty());
  }

  void tamselStartsWithItsDefaults() {
    TFormTamsel& form = Open<TFormTamsel>();
    QCOMPARE(owner_->windowTitle(), QString("Tamsel V1.0.0"));
    QCOMPARE(form.size(), QSize(789, 520));
    QCOMPARE(form.ui->EditProjectName->text(), QString("TAMSEL"));
    ExpectBoxesShow(form, form.Config);
    for (QComboBox* combo : {form.ui->ComboBoxGpio0, form.ui->ComboBoxGpio1}) {
      QCOMPARE(combo->count(), 12);
      QCOMPARE(combo->currentText(), QString("None"));
    }
    QVERIFY(form.ui->ImageGpio0->isHidden());
    QVERIFY(form.ui->ImageGpio1->isHidden());
    QVERIFY(!form.ui->ButtonMainBoardSelect->isHidden());
    QCOMPARE(Sorted(form.ui->ImageBoard->VisibleHighlights()),
             Sorted({"ShapeOSC", "ShapeLED", "ShapeButton", "ShapeSwitch", "ShapeADC", "ShapeHDMI",
                     "ShapeUART", "ShapeSDRAM"}));
    QVERIFY(host_->messages.empty());
  }

  void vardonStartsWithItsDefaults() {
    TFormVardon& form = Open<TFormVardon>();
    QCOMPARE(owner_->windowTitle(), QString("Vardon V1.0.0"));
    QCOMPARE(form.size(), QSize(789, 536));
    // The board panel has a fixed size inside the Vardon form.
    QCOMPARE(form.ui->Panel1->size(), QSize(417, 481));
    QCOMPARE(form.ui->EditProjectName->text(), QString("Vardon"));
    QCOMPARE(form.ui->ComboBoxFileType->currentText(), QString("Verilog"));
    ExpectBoxesShow(form, form.Config);
    QVERIFY(form.ui->CheckBoxDDR4->isEnabled());
    QCOMPARE(form.ui->ComboBoxGpio->count(), 12);
    QCOMPARE(form.ui->ComboBoxGpio->currentText(), QString("None"));
    QCOMPARE(form.ui->ComboBoxHsmcVol->currentText(), QString("2.5 V (Default)"));
    QCOMPARE(form.ui->ComboBoxHsmc->count(), 19);
    QCOMPARE(form.ui->ComboBoxHsmc->currentText(), QString("None"));
    QVERIFY(form.ui->ImageGpio->isHidden());
    QVERIFY(form.ui->ImageHSMC->isHidden());
    // The jumper picture is shown from the start, named by its "pictureName" property.
    QCOMPARE(form.ui->ImageVol->property("pictureName").toString(), QString("VARDON_HSMC_JUMPER"));
    QCOMPARE(Sorted(form.ui->ImageBoard->VisibleHighlights()),
             Sorted({"ShapeOSC", "ShapeLED", "ShapeButton", "ShapeSwitch", "ShapeVGA", "ShapeSDRAM",
                     "ShapeDDR4", "ShapeAudio", "ShapeVideoIn", "ShapeADC", "ShapeSeg7", "ShapeIR",
                     "ShapeMIPI", "ShapeHsmc2V5"}));
    QVERIFY(host_->messages.empty());
  }

  // For each voltage entry, the card list and the rebuilt combo must agree. There is one item per
  // card, the selection goes back to entry 0 (None), and the last item is labelled by CardLabel of
  // the last card. Entry 1 lists 19 cards, the count the form shows at start on 2.5 V. Entry 0 is
  // shown as 3.3 V (see vardonShowsALoadedHsmcChoice). Card 17 is in all three lists.
  void theHsmcListsFollowTheVoltage() {
    TFormVardon& form = Open<TFormVardon>();
    const struct {
      int entry;
      std::vector<int32_t> cards;
    } cases[] = {
        {0, {0, 17, 57, 58, 59}},
        {1, {0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36, 61}},
        {2, {0, 17}},
    };
    for (const auto& c : cases) {
      QCOMPARE(form.HsmcCardList(c.entry).CardList(), c.cards);
      form.RebuildHsmcCombo(c.entry);
      QCOMPARE(form.ui->ComboBoxHsmc->count(), int(c.cards.size()));
      QCOMPARE(form.ui->ComboBoxHsmc->currentIndex(), 0);
      QCOMPARE(form.ui->ComboBoxHsmc->itemText(int(c.cards.size()) - 1),
               QString::fromStdString(CardLabel(c.cards.back())));
    }
  }

  void theControlsFitTheirForms() {
    // The numbers only choose which form Open makes: 45 Kestrin, 43 Tamsel, otherwise Vardon. Each
    // Open replaces the previous form.
    for (int board : {45, 43, 42}) {
      QWidget* form = board == 45   ? static_cast<QWidget*>(&Open<TFormKestrin>())
                      : board == 43 ? static_cast<QWidget*>(&Open<TFormTamsel>())
                                    : static_cast<QWidget*>(&Open<TFormVardon>());
      ExpectControlsFit(*form);
      ExpectControlsFit(*form->findChild<QGroupBox*>("GroupBox1"));
      // The board's picture and highlights cover the whole panel.
      const auto* panel = form->findChild<QWidget*>("Panel1");
      // The picture sits at the panel's origin and has the panel's whole size.
      QCOMPARE(form->findChild<QWidget*>("ImageBoard")->geometry(), panel->rect());
    }
  }

  void eachBoxDrivesItsOwnFlagAndHighlight() {
    // Each Open deletes the previous form, so the three forms are checked one after another.
    ExpectBoxesAreIndependent(Open<TFormKestrin>());
    ExpectBoxesAreIndependent(Open<TFormTamsel>());
    ExpectBoxesAreIndependent(Open<TFormVardon>());
  }

  // ---------------------------------------------------------------- shared behaviour

  void theMainWindowHostsEachBoardsForm() {
    // A TFormMain hosting each board's form takes the form's caption as its title and the form's
    // size as its own. A new TFormMain is made for each case.
    const struct {
      MainBoardId id;
      const char* caption;
      QSize size;
    } cases[] = {
        {kBoardKestrin, "Kestrin V1.0.0", {781, 471}},
        {kBoardTamsel, "Tamsel V1.0.0", {789, 520}},
        {kBoardVardon, "Vardon V1.0.0", {789, 536}},
    };
    for (const auto& c : cases) {
      TFormMain main;
      main.HostBoardForm(c.id);
      QVERIFY(main.HostedForm());
      QCOMPARE(main.HostedForm()->BoardId(), c.id);
      QCOMPARE(main.windowTitle(), QString(c.caption));
      QCOMPARE(main.size(), c.size);
    }
    // Replacing the first form does not close it, so no default.cfg is written.
    QVERIFY(!QFile::exists(Path("default.cfg")));
    QVERIFY(host_->messages.empty());
  }

  // The button posts its request to the owner rather than sending it. sendPostedEvents delivers
  // the posted event, so the filter counts it before the check.
  void changeMainBoardAsksTheOwnerForTheSelector() {
    TFormTamsel& form = Open<TFormTamsel>();
    SelectorRequests requests;
    owner_->installEventFilter(&requests);
    QTest::mouseClick(form.ui->ButtonMainBoardSelect, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(owner_.get());
    QCOMPARE(requests.count, 1);
  }

  // Choosing a card shows its highlight and picture. Then the generated project must match the
  // kestrin_all golden files.
  void kestrinGeneratesItsProjectInItsFolder() {
    TFormKestrin& form = Open<TFormKestrin>();
    Choose(form.ui->ComboBoxGpio0, "GPIO Default");
    QVERIFY(form.ui->ImageBoard->IsHighlightVisible("ShapeGpio0"));
    QVERIFY(!form.ui->ImageGpio0->isHidden());
    Generate(form, "CodeGenerated/KESTRIN/Kestrin", "Kestrin");
    QCOMPARE(host_->Texts(),
             std::vector<std::string>{kSuccessHead +
                                      Path("CodeGenerated/KESTRIN/Kestrin/").toStdString()});
    ExpectGolden("CodeGenerated/KESTRIN/Kestrin", "kestrin_all",
                 {"Kestrin.qpf", "Kestrin.qsf", "Kestrin.v", "Kestrin.sdc", "Kestrin.htm"});
  }

  // Both Generate and Save refuse "P 0" with an error, and neither opens a dialog.
  void kestrinRefusesABadPrefixBeforeAnyDialog() {
    TFormKestrin& form = Open<TFormKestrin>();
    Choose(form.ui->ComboBoxGpio0, "GPIO Default");
    form.ui->EditPrefixGpio0->setText("P 0");
    QTest::mouseClick(form.ui->ButtonGen, Qt::LeftButton);
    QTest::mouseClick(form.ui->ButtonSave, Qt::LeftButton);
    QCOMPARE(host_->messages.size(), size_t(2));
    QVERIFY(host_->messages[0].text.find("prefix \"P 0\"") != std::string::npos);
    QCOMPARE(host_->messages[0].icon, MessageIcon::Error);
    QVERIFY(host_->dialogs.empty());
  }

  // Exit writes default.cfg into the temporary folder. The next form reads it at start, and both
  // headers, the prefixes and the flags come back. HPS starts unticked and UART ticked, so one
  // click each swaps them.
  void tamselExitSavesBothHeadersForTheNextStart() {
    {
      TFormTamsel& form = Open<TFormTamsel>();
      Choose(form.ui->ComboBoxGpio0, "Camera Card");
      form.ui->EditPrefixGpio0->setText("C_");
      Choose(form.ui->ComboBoxGpio1, "GPIO Default");
      form.ui->EditPrefixGpio1->setText("G_");
      form.ui->CheckBoxHPS->click();
      form.ui->CheckBoxUART->click();
      QTest::mouseClick(form.ui->ButtonExit, Qt::LeftButton);
      // The form is deleted with its owner while its reference is still in scope; the block ends
      // right after, so the reference is not used again.
      owner_.reset();
    }
    // Tamsel's saved block is 416 bytes.
    QCOMPARE(ReadAll(Path("default.cfg")).size(), 416);
    TFormTamsel& form = Open<TFormTamsel>();
    QCOMPARE(form.ui->ComboBoxGpio0->currentText(), QString("Camera Card"));
    QCOMPARE(form.ui->EditPrefixGpio0->text(), QString("C_"));
    QCOMPARE(form.ui->ComboBoxGpio1->currentText(), QString("GPIO Default"));
    QCOMPARE(form.ui->EditPrefixGpio1->text(), QString("G_"));
    QVERIFY(form.ui->CheckBoxHPS->isChecked());
    QVERIFY(!form.ui->CheckBoxUART->isChecked());
    const QStringList visible = form.ui->ImageBoard->VisibleHighlights();
    QVERIFY(visible.contains("ShapeGpio0") && visible.contains("ShapeGpio1"));
    QVERIFY(visible.contains("ShapeHPS") && !visible.contains("ShapeUART"));
    QCOMPARE(form.ui->ImageGpio1->property("pictureName").toString(), QString("GPIO_80_BITMAP"));
  }

  // ---------------------------------------------------------------- Tamsel's two headers

  void tamselBothDefaultHeadersGetTheirOwnNames() {
    // With both headers on GPIO Default and no prefixes, BothHeadersDefault is true. The top file
    // still names the two ports GPIO_0 and GPIO_1, the last one closing the port list.
    TFormTamsel& form = Open<TFormTamsel>();
    Choose(form.ui->ComboBoxGpio0, "GPIO Default");
    Choose(form.ui->ComboBoxGpio1, "GPIO Default");
    QVERIFY(form.BothHeadersDefault());
    Generate(form, "CodeGenerated/TAMSEL/TAMSEL", "TAMSEL");
    QCOMPARE(host_->Texts(),
             std::vector<std::string>{kSuccessHead +
                                      Path("CodeGenerated/TAMSEL/TAMSEL/").toStdString()});
    const QByteArray v = ReadAll(Path("CodeGenerated/TAMSEL/TAMSEL/TAMSEL.v"));
    QVERIFY(v.contains("\t\tGPIO_0,\r\n"));
    QVERIFY(v.contains("\t\tGPIO_1\r\n);"));
  }

  // Two equal prefixes make BothHeadersDefault false and are refused by both Generate and Save
  // with the same text. Neither opens a dialog.
  void tamselRefusesTheSamePrefixOnBothHeaders() {
    TFormTamsel& form = Open<TFormTamsel>();
    Choose(form.ui->ComboBoxGpio0, "GPIO Default");
    Choose(form.ui->ComboBoxGpio1, "GPIO Default");
    form.ui->EditPrefixGpio0->setText("P_");
    form.ui->EditPrefixGpio1->setText("P_");
    QVERIFY(!form.BothHeadersDefault());
    QTest::mouseClick(form.ui->ButtonGen, Qt::LeftButton);
    QTest::mouseClick(form.ui->ButtonSave, Qt::LeftButton);
    const std::string conflict =
        "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type "
        "of daughter boards.";
    QCOMPARE(host_->Texts(), (std::vector<std::string>{conflict, conflict}));
    QCOMPARE(host_->messages[0].icon, MessageIcon::Error);
    QVERIFY(host_->dialogs.empty());
    // Another prefix on one header ends the conflict.
    form.ui->EditPrefixGpio1->setText("Q_");
    host_->messages.clear();
    // With different prefixes, CheckInput passes without any message.
    QVERIFY(form.CheckInput());
    QVERIFY(host_->messages.empty());
  }

  // One click ticks LPDDR4B, whose highlight shows while LPDDR4A's stays hidden. After Generate,
  // the second of the two messages is an information box asking for the LPDDR4 IP.
  void tamselWarnsOfTheLpddr4Ip() {
    TFormTamsel& form = Open<TFormTamsel>();
    form.ui->CheckBoxLPDDR4B->click();
    form.ui->CheckBoxHPS->click();
    QVERIFY(form.ui->ImageBoard->IsHighlightVisible("ShapeLPDDR4B"));
    QVERIFY(!form.ui->ImageBoard->IsHighlightVisible("ShapeLPDDR4A"));
    Generate(form, "CodeGenerated/TAMSEL/TAMSEL", "TAMSEL");
    QCOMPARE(host_->messages.size(), size_t(2));
    QCOMPARE(host_->messages[1].text,
             std::string("===== LPDDR4 System warning =====\r\n"
                         "To prevent any errors while compiling your Quartus project, \r\n"
                         "please add the Altera LPDDR4 IP to your design.\r\n"));
    QCOMPARE(host_->messages[1].icon, MessageIcon::Information);
  }

  // ---------------------------------------------------------------- Vardon

  void vardonHpsHoldsDdr4() {
    // Ticking HPS ticks DDR4 and disables it. Unticking HPS enables DDR4 again and leaves it
    // ticked.
    TFormVardon& form = Open<TFormVardon>();
    form.ui->CheckBoxDDR4->click();  // unticked first: the HPS ticks it again
    QVERIFY(!form.ui->CheckBoxDDR4->isChecked());
    form.ui->CheckBoxHPS->click();
    QVERIFY(form.ui->CheckBoxDDR4->isChecked());
    QVERIFY(!form.ui->CheckBoxDDR4->isEnabled());
    QVERIFY(form.ui->ImageBoard->IsHighlightVisible("ShapeDDR4"));
    QVERIFY(form.ui->ImageBoard->IsHighlightVisible("ShapeHPS"));
    form.ui->CheckBoxHPS->click();
    QVERIFY(form.ui->CheckBoxDDR4->isChecked());
    QVERIFY(form.ui->CheckBoxDDR4->isEnabled());
    QVERIFY(!form.ui->ImageBoard->IsHighlightVisible("ShapeHPS"));
  }

  // Each case takes a new form, chooses a card with the prefix H_, and then changes the voltage.
  // The block's HsmcVoltage follows the combo index, the new voltage's shape shows, and the 2.5 V
  // one hides. Card 17 stays with its prefix, picture and highlight. HSMC Default falls back to
  // None, and its prefix is cleared both in the field and in the block.
  void vardonVoltageChangeKeepsOnlyAnOfferedCard() {
    const struct {
      const char* card;
      const char* voltage;
      const char* shape;
      bool kept;
    } cases[] = {
        // The HSMC Default card works at 2.5 V only.
        {"HSMC Default", "1.8 V", "ShapeHsmc1V8", false},
        {"HSMC Default", "3.3 V", "ShapeHsmc3V3", false},
        {nullptr, "3.3 V", "ShapeHsmc3V3", true},  // card 17, offered at every voltage
    };
    for (const auto& c : cases) {
      TFormVardon& form = Open<TFormVardon>();
      const QString card = c.card ? QString(c.card) : QString::fromStdString(CardLabel(17));
      Choose(form.ui->ComboBoxHsmc, card);
      form.ui->EditPrefixHsmc->setText("H_");
      // The block gets the prefix too, so that clearing it on a dropped card shows in the block
      // and not only in the field.
      form.Config.Settings.PrefixHsmc.Set("H_");
      Choose(form.ui->ComboBoxHsmcVol, c.voltage);
      const QString label = QString("%1 at %2").arg(card, c.voltage);
      const VardonSettings& block = form.Config.Settings;
      QCOMPARE(block.HsmcVoltage, form.ui->ComboBoxHsmcVol->currentIndex());
      QVERIFY2(form.ui->ImageBoard->IsHighlightVisible(c.shape), qPrintable(label));
      QVERIFY(!form.ui->ImageBoard->IsHighlightVisible("ShapeHsmc2V5"));
      if (c.kept) {
        QCOMPARE(form.ui->ComboBoxHsmc->currentText(), card);
        QCOMPARE(block.HsmcCard, 17);
        QCOMPARE(form.ui->EditPrefixHsmc->text(), QString("H_"));
        QVERIFY(!form.ui->ImageHSMC->isHidden());
        QVERIFY(form.ui->ImageBoard->IsHighlightVisible("ShapeHSMC"));
      } else {
        QCOMPARE(form.ui->ComboBoxHsmc->currentText(), QString("None"));
        QCOMPARE(block.HsmcCard, 0);
        QVERIFY2(form.ui->EditPrefixHsmc->text().isEmpty(), qPrintable(label));
        QVERIFY(block.PrefixHsmc.str().empty());
        QVERIFY(form.ui->ImageHSMC->isHidden());
        QVERIFY(!form.ui->ImageBoard->IsHighlightVisible("ShapeHSMC"));
      }
    }
  }

  // ShowSettings with voltage 0 shows 3.3 V. It rebuilds the list to the 5 cards of that voltage
  // and selects card 57, which is in that list. File type 1 shows VHDL. With voltage 2, whose list
  // is {0, 17}, card 57 is not offered, so the combo shows None.
  void vardonShowsALoadedHsmcChoice() {
    TFormVardon& form = Open<TFormVardon>();
    VardonSettings block = VardonSettings::Defaults();
    block.HsmcVoltage = 0;
    block.HsmcCard = 57;
    block.PrefixHsmc.Set("B_");
    block.FileType = 1;
    form.ShowSettings(block);
    QCOMPARE(form.ui->ComboBoxFileType->currentText(), QString("VHDL"));
    QCOMPARE(form.ui->ComboBoxHsmcVol->currentText(), QString("3.3 V"));
    QCOMPARE(form.ui->ComboBoxHsmc->count(), 5);
    QCOMPARE(form.ui->ComboBoxHsmc->currentText(), QString::fromStdString(CardLabel(57)));
    QCOMPARE(form.ui->EditPrefixHsmc->text(), QString("B_"));
    QVERIFY(form.ui->ImageBoard->IsHighlightVisible("ShapeHsmc3V3"));
    // A card the voltage does not offer leaves the header on "None" without its prefix.
    block.HsmcVoltage = 2;
    form.ShowSettings(block);
    QCOMPARE(form.ui->ComboBoxHsmc->currentText(), QString("None"));
    QVERIFY(form.ui->EditPrefixHsmc->text().isEmpty());
  }

  // No prefix is typed. After Generate, the block holds card 2 with the prefix HSMC_, and the
  // settings file writes that prefix's pins at 2.5 V.
  void vardonGivesTheHsmcDefaultCardItsPrefix() {
    TFormVardon& form = Open<TFormVardon>();
    Choose(form.ui->ComboBoxHsmc, "HSMC Default");
    QVERIFY(form.ui->ImageBoard->IsHighlightVisible("ShapeHSMC"));
    Generate(form, "CodeGenerated/Vardon/Vardon", "Vardon");
    QCOMPARE(form.Config.Settings.HsmcCard, 2);
    QCOMPARE(form.Config.Settings.PrefixHsmc.str(), std::string("HSMC_"));
    const QByteArray qsf = ReadAll(Path("CodeGenerated/Vardon/Vardon/Vardon.qsf"));
    QVERIFY(qsf.contains("IO_STANDARD \"2.5-V LVCMOS\" -to HSMC_D[0]\r\n"));
    QCOMPARE(host_->messages.front().text,
             kSuccessHead + Path("CodeGenerated/Vardon/Vardon/").toStdString());
  }

  // At 3.3 V, Generate gives three messages in order: success, the jumper warning (a warning box),
  // and then the IP list (an information box). With the default boxes, the list names MIPI and
  // DDR4.
  void vardonAt33VWarnsOfTheJumperThenOfTheIp() {
    TFormVardon& form = Open<TFormVardon>();
    Choose(form.ui->ComboBoxHsmcVol, "3.3 V");
    Generate(form, "CodeGenerated/Vardon/Vardon", "Vardon");
    QCOMPARE(host_->Texts(),
             (std::vector<std::string>{
                 kSuccessHead + Path("CodeGenerated/Vardon/Vardon/").toStdString(),
                 "You have changed the default voltage level of HSMC interface. \nPlease remember "
                 "to change the jumper position on JP3 accordingly.\n\nWanring:\nThe hardware "
                 "could be damaged permanently without proper setting of voltage level.",
                 "===== HPS System warning =====\r\n"
                 "To prevent any errors while compiling your Quartus project, \r\n"
                 "please add below Altera IP to your design.\r\n"
                 "  MIPI\r\n"
                 "  DDR4\r\n"}));
    QCOMPARE(host_->messages[1].icon, MessageIcon::Warning);
    QCOMPARE(host_->messages[2].icon, MessageIcon::Information);
    QVERIFY(ReadAll(Path("CodeGenerated/Vardon/Vardon/Vardon.qsf")).contains("3.3-V LVCMOS"));
  }

  // The saved block is 420 bytes. Clearing the dialogs before Generate lets its at(0) check see
  // the project dialog and not the save dialog. In VHDL the top file is Vardon.vhd and no .v is
  // written. With HPS ticked, the IP list names HPS after MIPI.
  void vardonInVhdlSavesTheFileTypeAndWritesAVhdlTop() {
    TFormVardon& form = Open<TFormVardon>();
    Choose(form.ui->ComboBoxFileType, "VHDL");
    form.ui->CheckBoxHPS->click();
    Choose(form.ui->ComboBoxGpio, "GPIO Default");
    Choose(form.ui->ComboBoxHsmc, "HSMC Default");
    host_->dialogAnswers = {Path("mine").toStdString()};
    QTest::mouseClick(form.ui->ButtonSave, Qt::LeftButton);
    const QByteArray saved = ReadAll(Path("mine.cfg"));
    QCOMPARE(saved.size(), 420);
    QCOMPARE(saved.at(136), '\1');
    QCOMPARE(saved.at(150), '\1');  // HPS

    host_->dialogs.clear();
    Generate(form, "CodeGenerated/Vardon/Vardon", "Vardon");
    QVERIFY(!QFile::exists(Path("CodeGenerated/Vardon/Vardon/Vardon.v")));
    ExpectGolden("CodeGenerated/Vardon/Vardon", "vardon_vhdl",
                 {"Vardon.qpf", "Vardon.qsf", "Vardon.vhd", "Vardon.sdc", "Vardon.htm"});
    QCOMPARE(host_->messages.back().text,
             std::string("===== HPS System warning =====\r\n"
                         "To prevent any errors while compiling your Quartus project, \r\n"
                         "please add below Altera IP to your design.\r\n"
                         "  MIPI\r\n"
                         "  HPS\r\n"));
  }
};

// QTEST_MAIN builds the QApplication and runs each private slot between init and cleanup.
QTEST_MAIN(OtherFormsTest)
#include "Otherforms_test.moc"
