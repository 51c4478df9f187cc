// The desktop program as a user meets it, under the offscreen platform. The file dialogs and
// message boxes are answered by the test through the host.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/Ui_selector.h"
#include "app/Unitmain.h"
#include "forms/Ui_orvel.h"
#include "support/Recordinghost.h"
#include "ui_Ui_orvel.h"

using namespace brenvale;

namespace {

// A file that cannot be opened reads as an empty array, so a missing output file fails its
// comparison or size check instead of stopping the test.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open is recorded as a failure of the running test. Because this helper returns void,
// the test itself carries on after that failure.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

}  // namespace

// Each slot runs in its own empty folder. `init` builds that folder and `cleanup` removes it, so
// no `default.cfg` or INI file is carried over from one test to the next.
class GuiTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<test::RecordingHost> host_;
  // Keeps `host_` as the host the program talks to for as long as it lives, so it must be released
  // before `host_` is.
  std::unique_ptr<ScopedHost> scoped_;

  QString Path(const QString& name) const { return dir_->filePath(name); }
  // The main window as the program starts it, in a fresh executable folder.
  std::unique_ptr<TFormMain> Start() { return std::make_unique<TFormMain>(); }
  // The `static_cast` relies on the hosted form being the Orvel form. This holds because the
  // selector test below shows Orvel as the build's only board.
  static TFormOrvel& Orvel(TFormMain& main) { return *static_cast<TFormOrvel*>(main.HostedForm()); }

 private slots:
  // The executable folder is given with a trailing slash. The tests compare dialog start folders
  // against `dir_->path() + "/"`.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    host_ = std::make_unique<test::RecordingHost>();
    host_->executableDir = (dir_->path() + "/").toStdString();
    scoped_ = std::make_unique<ScopedHost>(*host_);
  }

  // Released in reverse order of creation: first the scope, then the host it refers to, and last
  // the folder with everything written into it.
  void cleanup() {
    scoped_.reset();
    host_.reset();
    dir_.reset();
  }

  // The fresh folder has no `default.cfg`, so the window shows the defaults. All 11 boxes are
  // checked. The card is "None", which hides its picture and leaves `ShapeGpio0` out of the 11
  // visible highlights.
  void firstStartShowsTheDefaults() {
    auto main = Start();
    TFormOrvel& form = Orvel(*main);
    QCOMPARE(main->windowTitle(), QString("Orvel V1.0.0"));
    QCOMPARE(main->size(), QSize(794, 474));
    QCOMPARE(form.size(), QSize(794, 474));
    QCOMPARE(form.ui->EditProjectName->text(), QString("Orvel"));
    const QList<QCheckBox*> boxes = form.findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 11);
    for (QCheckBox* box : boxes) QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(form.ui->ComboBoxGpio0->currentText(), QString("None"));
    QCOMPARE(form.ui->ComboBoxGpio0->count(), 12);
    QCOMPARE(form.ui->ComboBoxGpio0->itemText(11), QString("MIPI Camera (GPIO)"));
    QVERIFY(form.ui->EditPrefixGpio0->text().isEmpty());
    QVERIFY(form.ui->ImageGpio0->isHidden());
    QVERIFY(form.ui->ButtonMainBoardSelect->isHidden());
    const QStringList visible = form.ui->ImageBoard->VisibleHighlights();
    QCOMPARE(visible.size(), 11);
    QVERIFY(!visible.contains("ShapeGpio0"));
    QVERIFY(host_->messages.empty());
  }

  // The inner block destroys the window before the files are read, so both files must be written
  // by the time Exit returns.
  void exitWritesDefaultCfgAndTheIniFile() {
    {
      auto main = Start();
      Orvel(*main).ui->EditProjectName->setText("");  // Exit saves even an empty name
      QTest::mouseClick(Orvel(*main).ui->ButtonExit, Qt::LeftButton);
    }
    const QByteArray cfg = ReadAll(Path("default.cfg"));
    QCOMPARE(cfg.size(), 280);
    QCOMPARE(cfg.left(8), QByteArray("\x2C\0\0\0\x18\x01\0\0", 8));
    QCOMPARE(cfg.at(8), '\0');
    // The INI file's name is not fixed here, so it is found by pattern, and exactly one must
    // exist.
    const QStringList inis = QDir(dir_->path()).entryList({"*.INI"});
    QCOMPARE(inis.size(), 1);
    QSettings ini(dir_->filePath(inis.front()), QSettings::IniFormat);
    QCOMPARE(ini.value("Brenvale/MainBoard").toInt(), 44);
  }

  // Unlike Exit, closing the window leaves `default.cfg` unwritten; only the INI file appears.
  void closingTheMainWindowWritesOnlyTheIniFile() {
    {
      auto main = Start();
      main->close();
    }
    QVERIFY(!QFile::exists(Path("default.cfg")));
    QCOMPARE(QDir(dir_->path()).entryList({"*.INI"}).size(), 1);
  }

  // The first window's Exit writes `default.cfg`, and the second Start reads it back. Setting the
  // index alone, without the change handler, is still saved as "GPIO Default".
  void aSecondStartTakesTheSavedChoices() {
    {
      auto main = Start();
      TFormOrvel& form = Orvel(*main);
      form.ui->EditProjectName->setText("blink");
      form.ui->CheckBoxSDRAM->setChecked(false);
      form.ui->ComboBoxGpio0->setCurrentIndex(1);
      form.ui->EditPrefixGpio0->setText("P0_");
      QTest::mouseClick(form.ui->ButtonExit, Qt::LeftButton);
    }
    auto main = Start();
    TFormOrvel& form = Orvel(*main);
    QCOMPARE(form.ui->EditProjectName->text(), QString("blink"));
    QVERIFY(!form.ui->CheckBoxSDRAM->isChecked());
    QCOMPARE(form.ui->ComboBoxGpio0->currentText(), QString("GPIO Default"));
    QCOMPARE(form.ui->EditPrefixGpio0->text(), QString("P0_"));
    QVERIFY(!form.ui->ImageBoard->IsHighlightVisible("ShapeSDRAM"));
  }

  // `setCurrentIndex` does not run the form's handler, so `ComboBoxGpioChange` is called by hand
  // after each change.
  void cardChoiceShowsAndHidesThePictureAndHighlight() {
    auto main = Start();
    TFormOrvel& form = Orvel(*main);
    form.ui->ComboBoxGpio0->setCurrentIndex(1);
    form.ComboBoxGpioChange();
    QVERIFY(form.ui->ImageBoard->IsHighlightVisible("ShapeGpio0"));
    QVERIFY(!form.ui->ImageGpio0->isHidden());
    QCOMPARE(form.ui->ImageGpio0->property("pictureName").toString(), QString("GPIO_80_BITMAP"));
    form.ui->EditPrefixGpio0->setText("P0_");
    // Going back to "None" hides the picture and the highlight but leaves the typed prefix in its
    // edit.
    form.ui->ComboBoxGpio0->setCurrentIndex(0);
    form.ComboBoxGpioChange();
    QVERIFY(!form.ui->ImageBoard->IsHighlightVisible("ShapeGpio0"));
    QVERIFY(form.ui->ImageGpio0->isHidden());
    QCOMPARE(form.ui->EditPrefixGpio0->text(), QString("P0_"));

    // UART starts checked, so one click unchecks it, and its highlight goes without any further
    // call.
    form.ui->CheckBoxUART->click();
    QVERIFY(!form.ui->ImageBoard->IsHighlightVisible("ShapeUART"));
  }

  // 279 bytes is one short of the 280 that Exit writes, so the load is refused and the typed name
  // stays.
  void loadingAFileOfTheWrongSizeChangesNothing() {
    auto main = Start();
    TFormOrvel& form = Orvel(*main);
    form.ui->EditProjectName->setText("mine");
    WriteAll(Path("short.cfg"), QByteArray(279, '\0'));
    host_->dialogAnswers = {Path("short.cfg").toStdString()};
    QTest::mouseClick(form.ui->ButtonLoad, Qt::LeftButton);
    QCOMPARE(host_->Texts(), std::vector<std::string>{"Invalid File Size."});
    QCOMPARE(form.ui->EditProjectName->text(), QString("mine"));
    QCOMPARE(host_->dialogs.at(0).filter, std::string("Board Configuration Files (*.cfg)|*.CFG"));
    QCOMPARE(QString::fromStdString(host_->dialogs.at(0).initialDir), dir_->path() + "/");
  }

  // Gpio0Card 2 names a card that is not among the combo box's entries. The combo box keeps its
  // current entry, while the prefix is still taken from the block.
  void aLoadedCardThatIsNotOfferedKeepsTheComboBoxEntry() {
    auto main = Start();
    TFormOrvel& form = Orvel(*main);
    form.ui->ComboBoxGpio0->setCurrentIndex(2);  // Camera Card
    OrvelSettings block = OrvelSettings::Defaults();
    block.Gpio0Card = 2;  // an HSMC card
    block.PrefixGpio0.Set("Q_");
    form.ShowSettings(block);
    QCOMPARE(form.ui->ComboBoxGpio0->currentText(), QString("Camera Card"));
    QCOMPARE(form.ui->EditPrefixGpio0->text(), QString("Q_"));
    // On "None" the stored prefix is not shown.
    form.ui->ComboBoxGpio0->setCurrentIndex(0);
    form.ShowSettings(block);
    QVERIFY(form.ui->EditPrefixGpio0->text().isEmpty());
  }

  // 281 bytes is one too many. Start reports it, carries on with the defaults, and Exit then
  // rewrites the file at its normal 280 bytes.
  void aDamagedDefaultFileStillOpensTheWindowWithTheDefaults() {
    WriteAll(Path("default.cfg"), QByteArray(281, 'x'));
    auto main = Start();
    QCOMPARE(host_->Texts(), std::vector<std::string>{"Invalid File Size."});
    QCOMPARE(Orvel(*main).ui->EditProjectName->text(), QString("Orvel"));
    QTest::mouseClick(Orvel(*main).ui->ButtonExit, Qt::LeftButton);
    main.reset();
    QCOMPARE(ReadAll(Path("default.cfg")).size(), 280);
  }

  // With a folder in its place, `default.cfg` cannot be created. The failure is reported once, and
  // the window still goes away.
  void anUnwritableDefaultFileIsReportedAndTheProgramStillEnds() {
    QVERIFY(QDir(dir_->path()).mkdir("default.cfg"));  // a folder in the file's place
    auto main = Start();
    QTest::mouseClick(Orvel(*main).ui->ButtonExit, Qt::LeftButton);
    QCOMPARE(host_->Texts(), std::vector<std::string>{"Failed to create file."});
    QVERIFY(!main->isVisible());
  }

  // The empty name is refused before the project dialog. Save with the same empty name opens no
  // dialog either.
  void generateWithAnEmptyNameAsksNothing() {
    auto main = Start();
    TFormOrvel& form = Orvel(*main);
    form.ui->EditProjectName->clear();
    QTest::mouseClick(form.ui->ButtonGen, Qt::LeftButton);
    QCOMPARE(host_->Texts(), std::vector<std::string>{"Project Name cannot be empty."});
    QVERIFY(host_->dialogs.empty());
    QTest::mouseClick(form.ui->ButtonSave, Qt::LeftButton);
    QVERIFY(host_->dialogs.empty());
  }

  // The name "my design" is refused at Generate and the prefix "P 0" at Save. That gives exactly
  // two messages, and neither button opens a dialog.
  void badNamesAndPrefixesAreRefusedBeforeAnyDialog() {
    auto main = Start();
    TFormOrvel& form = Orvel(*main);
    QCOMPARE(form.ui->EditProjectName->maxLength(), 127);
    form.ui->EditProjectName->setText("my design");
    QTest::mouseClick(form.ui->ButtonGen, Qt::LeftButton);
    form.ui->EditProjectName->setText("blink");
    form.ui->ComboBoxGpio0->setCurrentIndex(1);
    form.ui->EditPrefixGpio0->setText("P 0");
    QTest::mouseClick(form.ui->ButtonSave, Qt::LeftButton);
    QCOMPARE(host_->messages.size(), size_t(2));
    QVERIFY(host_->messages[0].text.find("project name \"my design\"") != std::string::npos);
    QVERIFY(host_->messages[1].text.find("prefix \"P 0\"") != std::string::npos);
    QVERIFY(host_->dialogs.empty());
  }

  // A fixed clock makes the generated files repeatable, so they can be compared byte for byte with
  // the golden files.
  void generateWritesTheSameProjectAsTheCommandLine() {
    auto main = Start();
    TFormOrvel& form = Orvel(*main);
    host_->now = {2026, 12, 12, 9, 5, 7};
    const QString out = Path("CodeGenerated/ORVEL/Orvel/Orvel.qpf");
    host_->dialogAnswers = {out.toStdString()};
    QTest::mouseClick(form.ui->ButtonGen, Qt::LeftButton);
    QCOMPARE(host_->dialogs.size(), size_t(1));
    QCOMPARE(QString::fromStdString(host_->dialogs[0].initialDir),
             Path("CodeGenerated/ORVEL/Orvel/"));
    QCOMPARE(host_->dialogs[0].fileName, std::string("Orvel.qpf"));
    QCOMPARE(host_->Texts(),
             std::vector<std::string>{"Generate Quartus Project successfully.\r\nThe project is "
                                      "located in the folder:\r\n" +
                                      Path("CodeGenerated/ORVEL/Orvel/").toStdString()});
    // Each of the five project files must match its counterpart in `tests/golden/orvel_all`.
    for (const char* file : {"Orvel.qpf", "Orvel.qsf", "Orvel.v", "Orvel.sdc", "Orvel.htm"}) {
      QCOMPARE(ReadAll(Path(QString("CodeGenerated/ORVEL/Orvel/") + file)),
               ReadAll(QString(BRENVALE_SOURCE_DIR) + "/tests/golden/orvel_all/" + file));
    }
  }

  // No answer is queued, so the project dialog comes back without a file. The proposed folder
  // exists anyway and no message is shown.
  void cancellingTheProjectDialogStillLeavesTheProposedFolder() {
    auto main = Start();
    QTest::mouseClick(Orvel(*main).ui->ButtonGen, Qt::LeftButton);
    QVERIFY(QDir(Path("CodeGenerated/ORVEL/Orvel")).exists());
    QVERIFY(host_->messages.empty());
  }

  void aFailedGenerationIsReported() {
    auto main = Start();
    // A folder named `p.qpf` blocks the project file. Of the three messages, the test checks only
    // the second and the third.
    QVERIFY(QDir(dir_->path()).mkpath("out/p.qpf"));  // a folder in the file's place
    host_->dialogAnswers = {Path("out/p.qpf").toStdString()};
    QTest::mouseClick(Orvel(*main).ui->ButtonGen, Qt::LeftButton);
    QCOMPARE(host_->messages.size(), size_t(3));
    QCOMPARE(host_->messages[1].text, std::string("Failed to create file p.qpf"));
    QCOMPARE(host_->messages[2].text, std::string("Failed to generate Quartus project: p.qpf."));
  }

  // The answer "mine" has no extension, and the block is written to `mine.cfg`.
  void saveSettingWritesTheBlock() {
    auto main = Start();
    TFormOrvel& form = Orvel(*main);
    form.ui->CheckBoxLED->setChecked(false);
    host_->dialogAnswers = {Path("mine").toStdString()};
    QTest::mouseClick(form.ui->ButtonSave, Qt::LeftButton);
    const QByteArray saved = ReadAll(Path("mine.cfg"));
    QCOMPARE(saved.size(), 280);
    QCOMPARE(saved.at(137), '\0');
    QCOMPARE(saved.at(136), '\1');
  }

  // The picture is centred in a 417 by 320 area. For example, an image 400 wide gives x = (417 -
  // 400) / 2 = 8.
  void theSelectorOffersTheBuildsBoards() {
    TFormBoardSelector selector(nullptr);
    QCOMPARE(selector.windowTitle(), QString("FPGA Main Board Selector"));
    QCOMPARE(selector.ListBoxMainBoard()->count(), 1);
    QCOMPARE(selector.ListBoxMainBoard()->item(0)->text(), QString("Orvel"));
    QCOMPARE(selector.ListBoxMainBoard()->currentRow(), 0);
    QCOMPARE(selector.SelectedBoardId(), 44);
    const QLabel* image = selector.ImageBoard();
    QCOMPARE(image->property("pictureName").toString(), QString("ORVEL_BITMAP"));
    QCOMPARE(image->x(), (417 - image->width()) / 2);
    QCOMPARE(image->y(), (320 - image->height()) / 2);
    // Board 31 is not offered, so the selection stays on the one row.
    selector.SelectBoard(31);
    QCOMPARE(selector.ListBoxMainBoard()->currentRow(), 0);
    // With Cancel disabled, the double click alone must close the selector as accepted.
    selector.ButtonCancel()->setEnabled(false);
    selector.ListBoxMainBoardDblClick();
    QCOMPARE(selector.result(), int(QDialog::Accepted));
  }

  // A click on Cancel leaves the dialog's result at Rejected.
  void cancelLeavesTheSelectorRejected() {
    TFormBoardSelector selector(nullptr);
    QTest::mouseClick(selector.ButtonCancel(), Qt::LeftButton);
    QCOMPARE(selector.result(), int(QDialog::Rejected));
  }
};

// `QTEST_MAIN` creates the application and runs the slots in order. The moc include is needed
// because the `Q_OBJECT` class is declared in this `.cpp` file.
QTEST_MAIN(GuiTest)
#include "Gui_test.moc"
