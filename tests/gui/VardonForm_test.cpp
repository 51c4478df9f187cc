// The Vardon form as a user meets it, under the offscreen platform: its GPIO and HSMC headers,
// the HSMC voltage whose rule moves the HSMC card, the HPS that holds DDR4, and the choice of
// Verilog or VHDL. The form is created directly with a plain owner window; the file dialogs and
// message boxes are answered by the test through the host.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "forms/BoardForm.h"
#include "forms/BoardView.h"
#include "tests/gui/FormTesting.h"

using namespace brenvale;
using namespace brenvale::test;

class VardonFormTest : public QObject, public FormBench {
  Q_OBJECT

 private slots:
  // QtTest calls init before each test slot and cleanup after it, so every slot starts from
  // StartFresh and ends with Finish, whatever the slot before it left behind.
  void init() { StartFresh(); }
  void cleanup() { Finish(); }

  // The defaults follow from the default 2.5 V HSMC voltage, so the highlights include
  // ShapeHsmc2V5. With no card chosen, neither ShapeHSMC nor the header images show, and opening
  // the form tells the user nothing.
  void vardonStartsWithItsDefaults() {
    BoardForm& form = Open(kVardon);
    QCOMPARE(Owner().windowTitle(), QString("Vardon V1.0.0"));
    QCOMPARE(form.size(), QSize(789, 536));
    QCOMPARE(Child<QWidget>(form, "Panel1").size(), QSize(417, 481));
    QCOMPARE(Child<QLineEdit>(form, "EditProjectName").text(), QString("Vardon"));
    QCOMPARE(Child<QComboBox>(form, "ComboBoxFileType").currentText(), QString("Verilog"));
    ExpectBoxesShow(form);
    QVERIFY(Child<QCheckBox>(form, "CheckBoxDDR4").isEnabled());
    QCOMPARE(Child<QComboBox>(form, "ComboBoxGpio").count(), 12);
    QCOMPARE(Child<QComboBox>(form, "ComboBoxGpio").currentText(), QString("None"));
    QCOMPARE(Child<QComboBox>(form, "ComboBoxHsmcVol").currentText(), QString("2.5 V (Default)"));
    // These 19 entries are the same 19 card ids that the 2.5 V case lists in
    // theHsmcListsFollowTheVoltage.
    QCOMPARE(Child<QComboBox>(form, "ComboBoxHsmc").count(), 19);
    QCOMPARE(Child<QComboBox>(form, "ComboBoxHsmc").currentText(), QString("None"));
    QCOMPARE(Child<QLabel>(form, "Label5").text(), QString("IO Voltage:"));
    QCOMPARE(Child<QLabel>(form, "Label7").text(), QString("Top File Type:"));
    QVERIFY(Child<QLabel>(form, "ImageGpio").isHidden());
    QVERIFY(Child<QLabel>(form, "ImageHSMC").isHidden());
    QCOMPARE(Child<QLabel>(form, "ImageVol").property("pictureName").toString(),
             QString("VARDON_HSMC_JUMPER"));
    // Both sides are sorted, so only the set of 14 visible shapes matters and not the order the
    // picture reports them in.
    QCOMPARE(Sorted(form.Picture()->VisibleHighlights()),
             Sorted({"ShapeOSC", "ShapeLED", "ShapeButton", "ShapeSwitch", "ShapeVGA", "ShapeSDRAM",
                     "ShapeDDR4", "ShapeAudio", "ShapeVideoIn", "ShapeADC", "ShapeSeg7", "ShapeIR",
                     "ShapeMIPI", "ShapeHsmc2V5"}));
    QVERIFY(Host().messages.empty());
  }

  // For each voltage, the HSMC list must hold exactly the labels of the case's card ids, in that
  // order. The selection goes back to the first entry, and maxVisibleItems equals the count so the
  // whole list opens without scrolling; for example, 3.3 V gives 5 entries and maxVisibleItems 5.
  void theHsmcListsFollowTheVoltage() {
    BoardForm& form = Open(kVardon);
    const struct {
      const char* voltage;
      std::vector<CardId> cards;
    } cases[] = {
        {"3.3 V", {0, 17, 57, 58, 59}},
        {"2.5 V (Default)",
         {0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36, 61}},
        {"1.8 V", {0, 17}},
    };
    auto& hsmc = Child<QComboBox>(form, "ComboBoxHsmc");
    for (const auto& c : cases) {
      // The cases go 3.3 V, then 2.5 V, then 1.8 V, so each choice changes the voltage and
      // rebuilds the list.
      QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxHsmcVol"), c.voltage));
      QStringList expected;
      for (CardId card : c.cards) expected << QString::fromStdString(CardLabel(card));
      QStringList listed;
      for (int i = 0; i < hsmc.count(); ++i) listed << hsmc.itemText(i);
      QCOMPARE(listed, expected);
      // Card 0 heads every case, so index 0 is the None entry after every voltage change.
      QCOMPARE(hsmc.currentIndex(), 0);
      QCOMPARE(hsmc.maxVisibleItems(), int(c.cards.size()));
    }
  }

  void vardonHpsHoldsDdr4() {
    BoardForm& form = Open(kVardon);
    auto& ddr4 = Child<QCheckBox>(form, "CheckBoxDDR4");
    auto& hps = Child<QCheckBox>(form, "CheckBoxHPS");
    // DDR4 starts ticked, so it is unticked here; the tick seen after the HPS click can then only
    // come from the HPS.
    ddr4.click();  // unticked first: the HPS ticks it again
    QVERIFY(!ddr4.isChecked());
    hps.click();
    QVERIFY(ddr4.isChecked());
    QVERIFY(!ddr4.isEnabled());
    QVERIFY(form.Picture()->IsHighlightVisible("ShapeDDR4"));
    QVERIFY(form.Picture()->IsHighlightVisible("ShapeHPS"));
    // Unticking the HPS enables DDR4 again but leaves it ticked; only the HPS shape goes.
    hps.click();
    QVERIFY(ddr4.isChecked());
    QVERIFY(ddr4.isEnabled());
    QVERIFY(!form.Picture()->IsHighlightVisible("ShapeHPS"));
  }

  // Card 2 is the HSMC Default card, offered only at 2.5 V, so either other voltage drops it. Card
  // 17 is in every voltage's list, so 3.3 V keeps it along with its prefix.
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
      // The form is opened again for each case, so a card dropped in one case does not shape the
      // next.
      BoardForm& form = Open(kVardon);
      const QString card = QString::fromStdString(CardLabel(c.card));
      auto& hsmc = Child<QComboBox>(form, "ComboBoxHsmc");
      auto& prefix = Child<QLineEdit>(form, "EditPrefixHsmc");
      QVERIFY(Choose(hsmc, card));
      // The prefix is typed after the card is chosen so the voltage change alone decides whether
      // it survives.
      prefix.setText("H_");
      QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxHsmcVol"), c.voltage));
      const QString label = QString("%1 at %2").arg(card, c.voltage);
      const BoardSettings& block = form.CurrentBoard().Settings();
      // The stored voltage is the combo's index, not its text; the load test below relies on index
      // 0 being 3.3 V.
      QCOMPARE(block.Number("HsmcVoltage"),
               Child<QComboBox>(form, "ComboBoxHsmcVol").currentIndex());
      QVERIFY2(form.Picture()->IsHighlightVisible(c.shape), qPrintable(label));
      QVERIFY(!form.Picture()->IsHighlightVisible("ShapeHsmc2V5"));
      // The card the voltage takes off its header is told, as the command line tells it.
      const std::vector<std::string> told = Host().Texts();
      const std::string warning = "the HSMC header's card " + card.toStdString() +
                                  " does not work at " + c.voltage +
                                  "; the header now carries no card";
      // The exact warning must appear once when the card is dropped and never when it is kept. For
      // card 2 at 1.8 V it reads "the HSMC header's card <label> does not work at 1.8 V; the
      // header now carries no card".
      QCOMPARE(std::count(told.begin(), told.end(), warning), c.kept ? 0L : 1L);
      if (c.kept) {
        QCOMPARE(hsmc.currentText(), card);
        QCOMPARE(block.Number("HsmcCard"), int64_t(c.card));
        QCOMPARE(prefix.text(), QString("H_"));
        QVERIFY(!Child<QLabel>(form, "ImageHSMC").isHidden());
        QVERIFY(form.Picture()->IsHighlightVisible("ShapeHSMC"));
      } else {
        QCOMPARE(hsmc.currentText(), QString("None"));
        QCOMPARE(block.Number("HsmcCard"), int64_t(0));
        // A dropped card takes its prefix with it, both in the edit and in the stored PrefixHsmc
        // text.
        QVERIFY2(prefix.text().isEmpty(), qPrintable(label));
        QVERIFY(block.Text("PrefixHsmc").empty());
        QVERIFY(Child<QLabel>(form, "ImageHSMC").isHidden());
        QVERIFY(!form.Picture()->IsHighlightVisible("ShapeHSMC"));
      }
    }
  }

  void vardonShowsALoadedHsmcChoice() {
    BoardForm& form = Open(kVardon);
    // Each load writes a settings file with card 57, prefix B_ and FileType 1, and changes only
    // the voltage index. It answers the open dialog with that file and presses Load.
    auto load = [&](int32_t voltage) {
      WriteSettings(Path("hsmc.cfg"), kVardon, [voltage](BoardSettings& settings) {
        settings.SetNumber("HsmcVoltage", voltage);
        settings.SetNumber("HsmcCard", 57);
        settings.SetText("PrefixHsmc", "B_");
        settings.SetNumber("FileType", 1);
      });
      Host().dialogAnswers = {PathText("hsmc.cfg")};
      Click(form, "ButtonLoad");
    };
    auto expectShown = [&] {
      QCOMPARE(Child<QComboBox>(form, "ComboBoxFileType").currentText(), QString("VHDL"));
      QCOMPARE(Child<QComboBox>(form, "ComboBoxHsmcVol").currentText(), QString("3.3 V"));
      // Five entries are the 3.3 V list {0, 17, 57, 58, 59}; FileType 1 shows as VHDL.
      QCOMPARE(Child<QComboBox>(form, "ComboBoxHsmc").count(), 5);
      QCOMPARE(Child<QComboBox>(form, "ComboBoxHsmc").currentText(),
               QString::fromStdString(CardLabel(57)));
      QCOMPARE(Child<QLineEdit>(form, "EditPrefixHsmc").text(), QString("B_"));
      QVERIFY(form.Picture()->IsHighlightVisible("ShapeHsmc3V3"));
      QCOMPARE(form.CurrentBoard().Settings().Number("HsmcCard"), int64_t(57));
    };
    // Index 0 is 3.3 V, which offers card 57, so this load is taken silently.
    load(0);
    expectShown();
    QVERIFY(Host().messages.empty());
    // A card the voltage does not offer, or a voltage outside the list, is a damaged file: it
    // is refused and the form keeps what it showed.
    load(2);
    expectShown();
    load(7);
    expectShown();
    // There is one damaged-file message for each refused load, and none for the first load.
    QCOMPARE(Host().Texts(), (std::vector<std::string>{"The settings file is damaged.",
                                                       "The settings file is damaged."}));
    for (const Message& message : Host().messages) {
      // rfind at position 0 is a prefix test: each detail must begin with the file's path followed
      // by ": ".
      QVERIFY2(message.detail.rfind(PathText("hsmc.cfg") + ": ", 0) == 0, message.detail.c_str());
    }
  }

  // Choosing the HSMC Default card gives it the prefix HSMC_ without anyone typing it. The stored
  // settings and the generated .qsf both carry that prefix at the default 2.5 V standard, with
  // CRLF line ends.
  void vardonGivesTheHsmcDefaultCardItsPrefix() {
    BoardForm& form = Open(kVardon);
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxHsmc"), "HSMC Default"));
    QVERIFY(form.Picture()->IsHighlightVisible("ShapeHSMC"));
    Generate(form, "CodeGenerated/Vardon/Vardon", "Vardon");
    QCOMPARE(form.CurrentBoard().Settings().Number("HsmcCard"), int64_t(2));
    QCOMPARE(form.CurrentBoard().Settings().Text("PrefixHsmc"), std::string("HSMC_"));
    const QByteArray qsf = ReadAll(Path("CodeGenerated/Vardon/Vardon/Vardon.qsf"));
    QVERIFY(qsf.contains("IO_STANDARD \"2.5-V LVCMOS\" -to HSMC_D[0]\r\n"));
    QCOMPARE(Host().messages.front().text, kSuccessHead + PathText("CodeGenerated/Vardon/Vardon/"));
  }

  // At 3.3 V, generation tells three things in order: success, the jumper warning with a Warning
  // icon, and the HPS system warning with an Information icon. With the HPS unticked, that last
  // warning lists MIPI and DDR4.
  void vardonAt33VWarnsOfTheJumperThenOfTheIp() {
    BoardForm& form = Open(kVardon);
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxHsmcVol"), "3.3 V"));
    Generate(form, "CodeGenerated/Vardon/Vardon", "Vardon");
    QCOMPARE(Host().Texts(),
             (std::vector<std::string>{
                 kSuccessHead + PathText("CodeGenerated/Vardon/Vardon/"),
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
    BoardForm& form = Open(kVardon);
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxFileType"), "VHDL"));
    Child<QCheckBox>(form, "CheckBoxHPS").click();
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxGpio"), "GPIO Default"));
    QVERIFY(Choose(Child<QComboBox>(form, "ComboBoxHsmc"), "HSMC Default"));
    // The save dialog is answered with "mine" and the file is read back as mine.cfg, so the save
    // adds the extension itself.
    Host().dialogAnswers = {PathText("mine")};
    Click(form, "ButtonSave");
    const QByteArray saved = ReadAll(Path("mine.cfg"));
    // The saved block has a fixed size of 420 bytes; both checked offsets must hold 1 after the
    // choices above.
    QCOMPARE(saved.size(), 420);
    QCOMPARE(saved.at(136), '\1');
    QCOMPARE(saved.at(150), '\1');  // HPS

    Host().dialogs.clear();
    Generate(form, "CodeGenerated/Vardon/Vardon", "Vardon");
    // With VHDL chosen, no Verilog top is written; the five files must match the vardon_vhdl
    // golden set.
    QVERIFY(!QFile::exists(Path("CodeGenerated/Vardon/Vardon/Vardon.v")));
    ExpectGolden("CodeGenerated/Vardon/Vardon", "vardon_vhdl",
                 {"Vardon.qpf", "Vardon.qsf", "Vardon.vhd", "Vardon.sdc", "Vardon.htm"});
    // With the HPS ticked, the final warning lists HPS in place of the DDR4 listed when the HPS is
    // unticked.
    QCOMPARE(Host().messages.back().text,
             std::string("===== HPS System warning =====\r\n"
                         "To prevent any errors while compiling your Quartus project, \r\n"
                         "please add below Altera IP to your design.\r\n"
                         "  MIPI\r\n"
                         "  HPS\r\n"));
  }
};

// QTEST_MAIN builds the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(VardonFormTest)
#include "VardonForm_test.moc"
