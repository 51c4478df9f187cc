// The desktop program as a user meets it, under the offscreen platform: the main window with
// the Orvel form (the board it hosts at start). The file dialogs and message boxes are answered
// by the test through the host. The start and the end of the program are in StartAndEnd_test.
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
#include "config/Version.h"
#include "forms/BoardForm.h"
#include "forms/BoardView.h"
#include "platform/IniFile.h"
#include "tests/gui/FormTesting.h"

using namespace brenvale;
using namespace brenvale::test;

// Each slot starts its own main window through the bench. The bench's host records every message
// box and file dialog in Host().messages and Host().dialogs, so the asserts read those lists
// instead of real windows. Host().dialogAnswers lists the paths that the test gives the file
// dialogs.
class MainWindowTest : public QObject, public MainWindowBench {
  Q_OBJECT

 private slots:
  // StartFresh runs before every slot and Finish after it, so each slot begins from its own fresh
  // bench rather than from the previous slot's files and records.
  void init() { StartFresh(); }
  void cleanup() { Finish(); }

  // The first start hosts Orvel. The window and the form have the same size, so the window adds
  // nothing around the form. Every check box starts ticked, and the GPIO header starts on None
  // with no card picture.
  void firstStartShowsTheDefaults() {
    auto main = Start();
    BoardForm& form = Form(*main);
    QCOMPARE(form.Id(), kOrvel);
    QCOMPARE(main->windowTitle(), QString("Orvel V") + kVersion);
    QCOMPARE(main->size(), QSize(794, 474));
    QCOMPARE(form.size(), QSize(794, 474));
    QCOMPARE(In<QLineEdit>(*main, "EditProjectName").text(), QString("Orvel"));
    const QList<QCheckBox*> boxes = form.findChildren<QCheckBox*>();
    // Eleven boxes, and below, eleven visible highlights: each ticked box shows one highlight, and
    // the header on None adds none.
    QCOMPARE(boxes.size(), 11);
    for (QCheckBox* box : boxes) QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    auto& combo = In<QComboBox>(*main, "ComboBoxGpio0");
    QCOMPARE(combo.currentText(), QString("None"));
    // Twelve entries: None at index 0, and the last entry, at index 11, is the camera card.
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

  // A board number with no form produces only a report. The hosted form pointer, the current board
  // and the title are compared with their values before the call, so a failed host must change
  // none of them.
  void aBoardWithoutAFormIsReportedAndTheFormStays() {
    auto main = Start();
    BoardForm* form = main->HostedForm();
    // BoardId is built from a plain number so that the test can name a board the program has no
    // form for.
    main->HostBoardForm(static_cast<BoardId>(31));
    QCOMPARE(Host().Texts(),
             std::vector<std::string>{"The board 31 has no configuration form in this program."});
    QCOMPARE(main->HostedForm(), form);
    QCOMPARE(main->CurrentBoard(), kOrvel);
    QCOMPARE(main->windowTitle(), QString("Orvel V") + kVersion);
  }

  // A fixed dialog border with the close box only.
  void theMainWindowOffersOnlyTheCloseBox() {
    // With CustomizeWindowHint, Qt uses only the hints that are set, so title and close are
    // present and minimise and maximise are absent. Equal minimum and maximum sizes keep the user
    // from resizing the window.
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
    // Choosing a card shows both the header's highlight and the card picture. GPIO Default shows
    // the picture named GPIO_80_BITMAP. Going back to None hides both, but the typed prefix stays
    // in its field.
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

    // The box starts ticked, so click() unticks it, and its highlight must go with it.
    In<QCheckBox>(*main, "CheckBoxUART").click();
    QVERIFY(!view.IsHighlightVisible("ShapeUART"));
  }

  // Load Setting takes only a sound block of this board; anything else is reported with the
  // file and the reason, and the form and its block stay as they were.
  void loadSettingRefusesAFileThatIsNotThisBoards_data() {
    // Each row gives the bytes to write as the chosen file, the message expected, and the text
    // that follows the file's path at the start of the message's detail.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detail");
    QTest::newRow("the Kestrin block")
        << SettingsBytes(kKestrin, "other")
        << "The settings file holds settings of the Kestrin board (45), not of the Orvel board "
           "(44)."
        << "";
    // 279 bytes is one byte short of the 280 that Save Setting writes for this board (see
    // saveSettingWritesTheBlock), so the size check alone refuses this file.
    QTest::newRow("279 bytes") << QByteArray(279, '\0') << "Invalid File Size."
                               << ": the file holds 279 bytes";
    // Every other byte is that of a sound Orvel block, so the one changed byte is the only
    // possible reason for the refusal.
    QByteArray foreignCard = SettingsBytes(kOrvel, "other");
    foreignCard[148] = 2;  // an HSMC card on the GPIO header
    QTest::newRow("a card the header does not offer")
        << foreignCard << "The settings file is damaged."
        << ": ";
    // An empty array makes the slot write no file, so the dialog answers with a path that does not
    // exist.
    QTest::newRow("no file") << QByteArray() << "Failed to open file."
                             << ": it does not exist";
  }

  // The form is changed before the load (name, card and prefix), and its encoded block is kept. A
  // refused load must then leave every field and the block byte for byte as they were. The dialog
  // must be the settings dialog, opened at the test folder.
  void loadSettingRefusesAFileThatIsNotThisBoards() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QString, detail);
    auto main = Start();
    In<QLineEdit>(*main, "EditProjectName").setText("mine");
    QVERIFY(Choose(In<QComboBox>(*main, "ComboBoxGpio0"), "Camera Card"));
    In<QLineEdit>(*main, "EditPrefixGpio0").setText("C_");
    const std::string block = Form(*main).CurrentBoard().Settings().Encoded();
    // The no-file row writes nothing, so the chosen path stays missing.
    if (!file.isEmpty()) QVERIFY(WriteAll(Path("chosen.cfg"), file));
    Host().dialogAnswers = {PathText("chosen.cfg")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonLoad"), Qt::LeftButton);
    QCOMPARE(Host().Texts(), std::vector<std::string>{message.toStdString()});
    const QString shownDetail = QString::fromStdString(Host().messages[0].detail);
    // startsWith lets the detail go on past the suffix that the row gives, for example with the
    // system's own reason.
    QVERIFY2(shownDetail.startsWith(Path("chosen.cfg") + detail), qPrintable(shownDetail));
    QCOMPARE(In<QLineEdit>(*main, "EditProjectName").text(), QString("mine"));
    QCOMPARE(In<QComboBox>(*main, "ComboBoxGpio0").currentText(), QString("Camera Card"));
    QCOMPARE(In<QLineEdit>(*main, "EditPrefixGpio0").text(), QString("C_"));
    QCOMPARE(Form(*main).CurrentBoard().Settings().Encoded(), block);
    QCOMPARE(Host().dialogs.at(0).filter, std::string("Board Configuration Files (*.cfg)|*.CFG"));
    QCOMPARE(QString::fromStdString(Host().dialogs.at(0).initialDir), Path("") + "/");
  }

  // The written file keeps the card of GPIO-0 on None and holds the prefix Q_. After loading, the
  // combo shows None and the prefix field is empty. The form's block still holds Q_, so the form
  // hides a prefix without a card and the block keeps it.
  void aLoadedHeaderOnNoneShowsNoPrefix() {
    auto main = Start();
    auto& prefix = In<QLineEdit>(*main, "EditPrefixGpio0");
    QVERIFY(Choose(In<QComboBox>(*main, "ComboBoxGpio0"), "Camera Card"));
    prefix.setText("C_");
    QVERIFY(WriteSettings(Path("none.cfg"), kOrvel,
                          [](BoardSettings& settings) { settings.SetText("PrefixGpio0", "Q_"); }));
    Host().dialogAnswers = {PathText("none.cfg")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonLoad"), Qt::LeftButton);
    QCOMPARE(In<QComboBox>(*main, "ComboBoxGpio0").currentText(), QString("None"));
    QVERIFY(prefix.text().isEmpty());
    QCOMPARE(Form(*main).CurrentBoard().Settings().Text("PrefixGpio0"), std::string("Q_"));
    QVERIFY(Host().messages.empty());
  }

  // The empty-name check comes before the file dialog, both for Generate and for Save: neither
  // click records a dialog.
  void generateWithAnEmptyNameAsksNothing() {
    auto main = Start();
    In<QLineEdit>(*main, "EditProjectName").clear();
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QCOMPARE(Host().Texts(), std::vector<std::string>{"Project Name cannot be empty."});
    QVERIFY(Host().dialogs.empty());
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonSave"), Qt::LeftButton);
    QVERIFY(Host().dialogs.empty());
  }

  // Two clicks give two refusals, each before its dialog. Generate refuses the space in "my
  // design". Then, with a sound name, Save refuses the space in "P 0" on a header that has a card.
  void badNamesAndPrefixesAreRefusedBeforeAnyDialog() {
    auto main = Start();
    auto& name = In<QLineEdit>(*main, "EditProjectName");
    // The field takes at most 127 characters.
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
    // Gpio0Card is still 0 although the combo is on entry 1, which shows the block was not
    // collected from the form.
    QCOMPARE(block.ProjectName(), std::string("Orvel"));
    QCOMPARE(block.Number("Gpio0Card"), int64_t(0));
  }

  // A name or prefix that would be refused is marked at its field as it is typed, with the
  // core's reason as its tooltip; nothing is shown in a box, and the mark goes when it passes.
  void aRefusedNameOrPrefixIsMarkedAsItIsTyped() {
    // The mark is the dynamic property "refused". The tooltip must equal the core's
    // CheckProjectName or CheckPrefix message for the same text, so the field shows exactly the
    // core's reason.
    auto main = Start();
    auto& name = In<QLineEdit>(*main, "EditProjectName");
    auto& prefix = In<QLineEdit>(*main, "EditPrefixGpio0");
    const auto marked = [](const QLineEdit& edit) { return edit.property("refused").toBool(); };
    QVERIFY(!marked(name) && name.toolTip().isEmpty());
    name.clear();
    QTest::keyClicks(&name, "my design");
    QVERIFY(marked(name));
    QCOMPARE(name.toolTip(), QString::fromStdString(CheckProjectName("my design")->message));
    QVERIFY(!marked(prefix));
    // Backspace and "x" give "my desigx", which still holds the space and so stays marked.
    QTest::keyClick(&name, Qt::Key_Backspace);
    QTest::keyClicks(&name, "x");
    QVERIFY(marked(name));
    name.clear();
    QTest::keyClicks(&name, "blink");
    QVERIFY(!marked(name) && name.toolTip().isEmpty());
    // Once the name passes, the field's base colour must no longer be the refusal tint.
    QVERIFY(name.palette().color(QPalette::Base) != QColor(255, 228, 225));

    // A prefix is checked with the card it goes before: one that begins with a digit is refused
    // for any card, and stays marked when the card changes.
    QVERIFY(Choose(In<QComboBox>(*main, "ComboBoxGpio0"), "GPIO Default"));
    // The tooltip is compared with CheckPrefix called with card 1, an empty CardHeader and the
    // label of the board's first header.
    QTest::keyClicks(&prefix, "9_");
    QVERIFY(marked(prefix));
    QCOMPARE(prefix.toolTip(),
             QString::fromStdString(
                 CheckPrefix("9_", 1, CardHeader{}, Form(*main).CurrentBoard().Headers()[0].label)
                     ->message));
    // Changing the card runs the check again. "9_" still begins with a digit, so it stays marked;
    // only a new prefix such as "C_" clears the mark.
    QVERIFY(Choose(In<QComboBox>(*main, "ComboBoxGpio0"), "Camera Card"));
    QVERIFY(marked(prefix));
    prefix.clear();
    QTest::keyClicks(&prefix, "C_");
    QVERIFY(!marked(prefix));
    QVERIFY(Host().messages.empty());
  }

  // Each file name comes from the project dialog. It is refused with an error that quotes it, and
  // the "out" folder is never made, so the check runs before anything is written.
  void aTopLevelNameFromTheChosenFileIsCheckedBeforeWriting() {
    for (const char* file : {"my.top.qpf", "1top.qpf"}) {
      auto main = Start();
      Host().messages.clear();
      Host().dialogAnswers = {PathText(QString("out/") + file)};
      QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
      QCOMPARE(Host().messages.size(), size_t(1));
      const Message& message = Host().messages[0];
      QVERIFY2(message.text.find(std::string("\"") + file + "\"") != std::string::npos,
               message.text.c_str());
      QCOMPARE(message.icon, MessageIcon::Error);
      QVERIFY2(!QDir(Path("out")).exists(), file);
    }
  }

  // The host's clock is fixed at kGoldenTime, so a time written into the files cannot make them
  // differ from the golden copies. The dialog proposes CodeGenerated/ORVEL/Orvel/Orvel.qpf, and
  // the success message ends with that folder.
  void generateWritesTheSameProjectAsTheCommandLine() {
    auto main = Start();
    Host().now = kGoldenTime;
    Host().dialogAnswers = {PathText("CodeGenerated/ORVEL/Orvel/Orvel.qpf")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QCOMPARE(Host().dialogs.size(), size_t(1));
    QCOMPARE(QString::fromStdString(Host().dialogs[0].initialDir),
             Path("CodeGenerated/ORVEL/Orvel/"));
    QCOMPARE(Host().dialogs[0].fileName, std::string("Orvel.qpf"));
    QCOMPARE(Host().dialogs[0].filter, std::string("Quartus Project File (*.qpf)|*.QPF"));
    QCOMPARE(Host().Texts(),
             std::vector<std::string>{kSuccessHead + PathText("CodeGenerated/ORVEL/Orvel/")});
    ExpectGolden("CodeGenerated/ORVEL/Orvel", "orvel_all",
                 {"Orvel.qpf", "Orvel.qsf", "Orvel.v", "Orvel.sdc", "Orvel.htm"});
  }

  // The proposed folder is there while the dialog is open; Cancel takes away what this run
  // made of it, and nothing that was there before.
  void cancellingTheProjectDialogLeavesNoEmptyFolder() {
    // onDialog runs while the dialog is open, to see the proposed folder there. With no
    // dialogAnswers, the dialog comes back without a file. The whole CodeGenerated tree goes,
    // because this run made it. In the second run, CodeGenerated/ORVEL/earlier already exists, so
    // only Orvel is removed and earlier stays.
    auto main = Start();
    bool existedDuringTheDialog = false;
    Host().onDialog = [&](const FileDialog&) {
      existedDuringTheDialog = QDir(Path("CodeGenerated/ORVEL/Orvel")).exists();
    };
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QVERIFY(existedDuringTheDialog);
    QVERIFY(!QDir(Path("CodeGenerated")).exists());
    QVERIFY(Host().messages.empty());

    QVERIFY(QDir(Path("")).mkpath("CodeGenerated/ORVEL/earlier"));
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QCOMPARE(QDir(Path("CodeGenerated/ORVEL")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"earlier"});
  }

  // A project put elsewhere leaves no empty proposed folder behind either.
  void aProjectElsewhereLeavesNoEmptyProposedFolder() {
    // Only the project's folder receives files. The CodeGenerated tree made for the proposal is
    // removed after writing elsewhere.
    auto main = Start();
    Host().dialogAnswers = {PathText("elsewhere/Orvel.qpf")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QVERIFY(QFile::exists(Path("elsewhere/Orvel.v")));
    QVERIFY(!QDir(Path("CodeGenerated")).exists());
  }

  // A folder at out/p.qpf makes creating that file fail. Three messages are recorded. The second
  // one reports the file, and its detail starts with the path and ": ". The third one reports the
  // failed generation and names p.qpf.
  void aFailedGenerationIsReported() {
    auto main = Start();
    QVERIFY(QDir(Path("")).mkpath("out/p.qpf"));  // a folder in the file's place
    Host().dialogAnswers = {PathText("out/p.qpf")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QCOMPARE(Host().messages.size(), size_t(3));
    QCOMPARE(Host().messages[1].text, std::string("Failed to create file p.qpf"));
    // rfind with a start position of 0 can only match at the start, so this is a starts-with test.
    QVERIFY(Host().messages[1].detail.rfind(PathText("out/p.qpf") + ": ", 0) == 0);
    QCOMPARE(Host().messages[2].text, std::string("Failed to generate Quartus project: p.qpf."));
    QVERIFY(QString::fromStdString(Host().messages[2].detail).contains("p.qpf"));
  }

  // The answer "mine" has no extension. The file lands at mine.cfg because the dialog's default
  // extension is "cfg". The saved block is 280 bytes.
  void saveSettingWritesTheBlock() {
    auto main = Start();
    In<QCheckBox>(*main, "CheckBoxLED").setChecked(false);
    Host().dialogAnswers = {PathText("mine")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonSave"), Qt::LeftButton);
    const QByteArray saved = ReadAll(Path("mine.cfg"));
    QCOMPARE(saved.size(), 280);
    QCOMPARE(saved.at(137), '\0');
    QCOMPARE(saved.at(136), '\1');
    QCOMPARE(Host().dialogs.at(0).defaultExt, std::string("cfg"));
  }

  // ---------------------------------------------------------------- the file dialogs

  // The settings dialogs and the project dialog keep their own file names: Save Setting
  // proposes the project's name as its file's (never a project file), and Generate after Save
  // Setting proposes no settings file.
  void theSettingsAndProjectDialogsKeepTheirOwnFiles() {
    // Five clicks open five dialogs. Generate (answered blink.qpf), Save (answered mine, which
    // becomes mine.cfg), Load (proposes no name), Generate again (proposes blink.qpf, not
    // mine.cfg), and Save after the rename (proposes blink2.cfg). Each dialog keeps its own file
    // name and does not take the previous dialog's.
    auto main = Start();
    In<QLineEdit>(*main, "EditProjectName").setText("blink");
    Host().dialogAnswers = {PathText("CodeGenerated/ORVEL/blink/blink.qpf"), PathText("mine"),
                            PathText("mine.cfg"), ""};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonSave"), Qt::LeftButton);
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonLoad"), Qt::LeftButton);
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonGen"), Qt::LeftButton);
    In<QLineEdit>(*main, "EditProjectName").setText("blink2");
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonSave"), Qt::LeftButton);
    const std::vector<FileDialog>& asked = Host().dialogs;
    QCOMPARE(asked.size(), size_t(5));
    const struct {
      const char* filter;
      const char* extension;
      std::string proposed;
    } expected[] = {
        {"Quartus Project File (*.qpf)|*.QPF", "qpf", "blink.qpf"},
        {"Board Configuration Files (*.cfg)|*.CFG", "cfg", "blink.cfg"},
        {"Board Configuration Files (*.cfg)|*.CFG", "cfg", ""},
        {"Quartus Project File (*.qpf)|*.QPF", "qpf", "blink.qpf"},
        {"Board Configuration Files (*.cfg)|*.CFG", "cfg", "blink2.cfg"},
    };
    for (std::size_t i = 0; i < asked.size(); ++i) {
      QCOMPARE(asked[i].filter, std::string(expected[i].filter));
      QCOMPARE(asked[i].defaultExt, std::string(expected[i].extension));
      QCOMPARE(asked[i].fileName, expected[i].proposed);
    }
    // The project dialog is a save dialog; Load Setting's dialog is an open dialog.
    QCOMPARE(asked[0].mode, FileDialog::Mode::Save);
    QCOMPARE(asked[2].mode, FileDialog::Mode::Open);
    QCOMPARE(ReadAll(Path("mine.cfg")).size(), 280);
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindow_test.moc"
