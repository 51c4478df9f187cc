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
#include <QSettings>
#include <QTimer>

#include "app/BoardSelector.h"
#include "app/QtHost.h"
#include "forms/BoardForm.h"
#include "forms/BoardView.h"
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
    QCOMPARE(inis.size(), 1);
    QSettings ini(Path(inis.front()), QSettings::IniFormat);
    QCOMPARE(ini.value("Brenvale/MainBoard").toInt(), 44);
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

  void aDamagedDefaultFileStillOpensTheWindowWithTheDefaults() {
    QVERIFY(WriteAll(Path("default.cfg"), QByteArray(281, 'x')));
    auto main = Start();
    QCOMPARE(Host().Texts(), std::vector<std::string>{"Invalid File Size."});
    QVERIFY(QString::fromStdString(Host().messages[0].detail).contains("default.cfg"));
    QCOMPARE(In<QLineEdit>(*main, "EditProjectName").text(), QString("Orvel"));
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonExit"), Qt::LeftButton);
    main.reset();
    QCOMPARE(ReadAll(Path("default.cfg")).size(), 280);
  }

  void anUnwritableDefaultFileIsReportedAndTheProgramStillEnds() {
    QVERIFY(QDir(Path("")).mkdir("default.cfg"));  // a folder in the file's place
    auto main = Start();
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonExit"), Qt::LeftButton);
    // Reading it and writing it over are both refused, each with its own message.
    QCOMPARE(Host().Texts(),
             (std::vector<std::string>{"Failed to open file.", "Failed to create file."}));
    QVERIFY(QString::fromStdString(Host().messages[0].detail).contains("folder"));
    QVERIFY(!main->isVisible());
  }

  void aBoardWithoutAFormIsReportedAndTheFormStays() {
    auto main = Start();
    main->HostBoardForm(static_cast<BoardId>(31));
    QCOMPARE(Host().Texts(),
             std::vector<std::string>{"The board 31 has no configuration form in this program."});
    QVERIFY(!main->HostedForm());
    QCOMPARE(main->CurrentBoard(), BoardId::Orvel);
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

  void loadingAFileOfTheWrongSizeChangesNothing() {
    auto main = Start();
    In<QLineEdit>(*main, "EditProjectName").setText("mine");
    QVERIFY(WriteAll(Path("short.cfg"), QByteArray(279, '\0')));
    Host().dialogAnswers = {folder_->PathText("short.cfg")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonLoad"), Qt::LeftButton);
    QCOMPARE(Host().Texts(), std::vector<std::string>{"Invalid File Size."});
    QVERIFY(QString::fromStdString(Host().messages[0].detail).contains("short.cfg"));
    QCOMPARE(In<QLineEdit>(*main, "EditProjectName").text(), QString("mine"));
    QCOMPARE(Host().dialogs.at(0).filter, std::string("Board Configuration Files (*.cfg)|*.CFG"));
    QCOMPARE(QString::fromStdString(Host().dialogs.at(0).initialDir), Path("") + "/");
  }

  void aLoadedCardThatIsNotOfferedKeepsTheComboBoxEntry() {
    auto main = Start();
    auto& combo = In<QComboBox>(*main, "ComboBoxGpio0");
    auto& prefix = In<QLineEdit>(*main, "EditPrefixGpio0");
    QVERIFY(Choose(combo, "Camera Card"));
    QVERIFY(WriteSettings(Path("hsmc.cfg"), BoardId::Orvel, [](BoardSettings& settings) {
      settings.SetNumber("Gpio0Card", 2);  // an HSMC card
      settings.SetText("PrefixGpio0", "Q_");
    }));
    Host().dialogAnswers = {folder_->PathText("hsmc.cfg"), folder_->PathText("hsmc.cfg")};
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonLoad"), Qt::LeftButton);
    QCOMPARE(combo.currentText(), QString("Camera Card"));
    QCOMPARE(prefix.text(), QString("Q_"));
    // On "None" the stored prefix is not shown.
    QVERIFY(Choose(combo, "None"));
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonLoad"), Qt::LeftButton);
    QVERIFY(prefix.text().isEmpty());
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
};

QTEST_MAIN(MainWindowTest)
#include "MainWindow_test.moc"
