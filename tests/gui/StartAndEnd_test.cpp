// The start and the end of the desktop program, under the offscreen platform: which board the
// main window opens (the one the INI file records, when offered), which default.cfg it takes,
// and what Exit and the close box leave behind (default.cfg, the INI file changed in its one
// value).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "app/MainWindow.h"
#include "forms/BoardForm.h"
#include "forms/BoardView.h"
#include "platform/IniFile.h"
#include "platform/UserFolders.h"
#include "support/TestFiles.h"
#include "tests/gui/FormTesting.h"

using namespace brenvale;
using namespace brenvale::test;

class StartAndEndTest : public QObject, public MainWindowBench {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanup() { Finish(); }

  // Without a display the program cannot open its window: it says so and what to do instead,
  // and ends with the usage status, whether no display is named or the named one is gone.
  void withoutADisplayTheProgramSaysWhatToDo_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("reason");
    QTest::newRow("none") << ""
                          << "there is no display (neither DISPLAY nor WAYLAND_DISPLAY";
    QTest::newRow("gone") << ":32765"
                          << ":32765";
  }

  void withoutADisplayTheProgramSaysWhatToDo() {
    QFETCH(QString, display);
    QFETCH(QString, reason);
    QProcess program;
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("HOME", Path("home"));
    if (!display.isEmpty()) environment.insert("DISPLAY", display);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(Path(""));
    program.start(BRENVALE_GUI_PROGRAM, {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    const QStringList lines = QString::fromLocal8Bit(program.readAllStandardError()).split('\n');
    QVERIFY2(lines.size() >= 2, qPrintable(lines.join('\n')));
    QVERIFY2(lines[0].startsWith("brenvale: cannot open its window: ") && lines[0].contains(reason),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].contains("brenvale-cli --help"), qPrintable(lines[1]));
    QVERIFY(program.readAllStandardOutput().isEmpty());
    QCOMPARE(QDir(Path("")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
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
    QCOMPARE(inis,
             QStringList{QFileInfo(QString::fromStdString(MainWindow::IniPath())).fileName()});
    QCOMPARE(ReadIniValue(MainWindow::IniPath(), "Brenvale", "MainBoard"), std::string("44"));
  }

  // The close box keeps the choices as Exit does, once: the next start shows them.
  void theCloseBoxKeepsTheChoicesAsExitDoes() {
    {
      auto main = Start();
      In<QLineEdit>(*main, "EditProjectName").setText("closed");
      In<QCheckBox>(*main, "CheckBoxUART").setChecked(false);
      main->show();
      QVERIFY(main->close());
      // The close box closed the hosted form, as Exit does.
      QVERIFY(Form(*main).isHidden());
    }
    QCOMPARE(ReadAll(Path("default.cfg")).size(), 280);
    QCOMPARE(QDir(Path("")).entryList({"*.INI"}).size(), 1);
    auto next = Start();
    QCOMPARE(In<QLineEdit>(*next, "EditProjectName").text(), QString("closed"));
    QVERIFY(!In<QCheckBox>(*next, "CheckBoxUART").isChecked());
    QVERIFY(Host().messages.empty());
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
    QTest::newRow("the Kestrin block") << SettingsBytes(kKestrin, "KestrinProject") << QString();
    QTest::newRow("the Vardon block") << SettingsBytes(kVardon, "VardonProject") << QString();
    QTest::newRow("281 bytes") << QByteArray(281, 'x') << "Invalid File Size.";
    QByteArray foreignCard = SettingsBytes(kOrvel, "mine");
    foreignCard[148] = 2;  // an HSMC card on the GPIO header
    QTest::newRow("a card the header does not offer")
        << foreignCard << "The settings file is damaged.";
  }

  void startUpTakesOnlyThisBoardsDefaultFile() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    if (!file.isEmpty()) QVERIFY(WriteAll(Path("default.cfg"), file));
    auto main = Start();
    QCOMPARE(Form(*main).Id(), kOrvel);
    QCOMPARE(In<QLineEdit>(*main, "EditProjectName").text(), QString("Orvel"));
    QCOMPARE(Form(*main).CurrentBoard().Settings().Encoded(),
             MakeBoard(kOrvel)->Settings().Encoded());
    if (message.isEmpty()) {
      QVERIFY(Host().messages.empty());
    } else {
      QCOMPARE(Host().Texts(), std::vector<std::string>{message.toStdString()});
      QVERIFY2(Host().messages[0].detail.rfind(PathText("default.cfg") + ": ", 0) == 0,
               Host().messages[0].detail.c_str());
    }
    QTest::mouseClick(&In<QPushButton>(*main, "ButtonExit"), Qt::LeftButton);
    main.reset();
    QCOMPARE(ReadAll(Path("default.cfg")), SettingsBytes(kOrvel, "Orvel"));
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
      QVERIFY2(message.detail.rfind(PathText("default.cfg") + ": ", 0) == 0,
               message.detail.c_str());
    }
    QVERIFY(!main->isVisible());
  }

  // The start opens the board the INI file records when the program offers it, otherwise
  // Orvel, otherwise the first offered board; the end records the hosted board.
  void theStartOpensTheRecordedBoardWhenItIsOffered_data() {
    QTest::addColumn<QList<int>>("offer");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("caption");
    const QList<int> all{42, 43, 44, 45};
    QTest::newRow("no file") << all << QByteArray() << 44 << "Orvel V1.0.0";
    QTest::newRow("Tamsel recorded")
        << all << QByteArray("[Brenvale]\nMainBoard=43\n") << 43 << "Tamsel V1.0.0";
    QTest::newRow("another section's key")
        << all << QByteArray("[Other]\nMainBoard=43\n[Brenvale]\n") << 44 << "Orvel V1.0.0";
    QTest::newRow("a board not offered")
        << QList<int>{44} << QByteArray("[Brenvale]\nMainBoard=43") << 44 << "Orvel V1.0.0";
    QTest::newRow("a board without a form")
        << all << QByteArray("[Brenvale]\nMainBoard=31\n") << 44 << "Orvel V1.0.0";
    QTest::newRow("no number") << all << QByteArray("[brenvale]\nmainboard=Tamsel\n") << 44
                               << "Orvel V1.0.0";
    QTest::newRow("Vardon alone") << QList<int>{42} << QByteArray() << 42 << "Vardon V1.0.0";
    QTest::newRow("Vardon alone, Orvel recorded")
        << QList<int>{42} << QByteArray("[Brenvale]\r\nMainBoard=44\r\n") << 42 << "Vardon V1.0.0";
    QTest::newRow("Kestrin and Tamsel")
        << QList<int>{45, 43} << QByteArray() << 43 << "Tamsel V1.0.0";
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
    QCOMPARE(ReadIniValue(iniPath.toStdString(), "Brenvale", "MainBoard"), std::to_string(board));
  }

  // An installed program, here in a read-only <prefix>/bin beside its desktop entry, keeps
  // default.cfg and the INI file in the user's configuration folder (the one the toolkit
  // names for the program too), proposes projects under the user's documents, and finds its
  // files there at the next start.
  void anInstalledProgramKeepsItsFilesInTheUsersFolders() {
#ifdef Q_OS_WIN
    QSKIP("an installed layout is a POSIX prefix");
#else
    QVERIFY(QDir(Path("")).mkpath("usr/bin"));
    QVERIFY(QDir(Path("")).mkpath("usr/share/applications"));
    QVERIFY(QDir(Path("")).mkpath("home/Documents"));
    QVERIFY(WriteAll(Path("usr/share/applications/com.corvanta.Brenvale.desktop"),
                     "[Desktop Entry]\n"));
    QVERIFY(QFile::setPermissions(Path("usr/bin"), QFile::ReadOwner | QFile::ExeOwner));
    Host().executableDir = PathText("usr/bin") + "/";
    brenvale::test::ScopedEnvironment user;
    user.Set("HOME", PathText("home").c_str());
    user.Set("XDG_CONFIG_HOME", PathText("config").c_str());
    const QString settings = Path("config/Corvanta/Brenvale/");

    const QString application = QCoreApplication::applicationName();
    const QString organisation = QCoreApplication::organizationName();
    QCoreApplication::setApplicationName("Brenvale");
    QCoreApplication::setOrganizationName("Corvanta");
    const QString toolkit = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QCoreApplication::setApplicationName(application);
    QCoreApplication::setOrganizationName(organisation);
    QCOMPARE(QString::fromStdString(UserConfigFolder()), toolkit + "/");
    QCOMPARE(QString::fromStdString(UserConfigFolder()), settings);

    {
      auto main = Start(kAllBoards);
      main->HostBoardForm(kTamsel);
      In<QLineEdit>(*main, "EditProjectName").setText("blink");
      Click(Form(*main), "ButtonGen");  // the project dialog is cancelled
      QCOMPARE(QString::fromStdString(Host().dialogs.at(0).initialDir),
               Path("home/Documents/CodeGenerated/TAMSEL/blink/"));
      Click(Form(*main), "ButtonExit");
    }
    QVERIFY2(Host().messages.empty(),
             Host().messages.empty() ? "" : Host().messages[0].detail.c_str());
    QCOMPARE(QDir(Path("usr/bin")).entryList(QDir::Files), QStringList());
    QCOMPARE(ReadAll(settings + "default.cfg"), SettingsBytes(kTamsel, "blink"));
    const QString ini =
        settings + QFileInfo(QString::fromStdString(MainWindow::IniPath())).fileName();
    QVERIFY(ini.startsWith(settings));
    QCOMPARE(ReadIniValue(ini.toStdString(), "Brenvale", "MainBoard"), std::string("43"));

    auto again = Start(kAllBoards);
    QCOMPARE(again->CurrentBoard(), kTamsel);
    QCOMPARE(In<QLineEdit>(*again, "EditProjectName").text(), QString("blink"));
    again.reset();
    QFile::setPermissions(Path("usr/bin"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
  }

  // A user's configuration folder that cannot be made is reported at Exit, with the folder
  // and the system's reason, for default.cfg and for the INI file alike.
  void aUsersFolderThatCannotBeMadeIsReported() {
#ifdef Q_OS_WIN
    QSKIP("an installed layout is a POSIX prefix");
#else
    QVERIFY(QDir(Path("")).mkpath("usr/bin"));
    QVERIFY(QDir(Path("")).mkpath("usr/share/applications"));
    QVERIFY(WriteAll(Path("usr/share/applications/com.corvanta.Brenvale.desktop"),
                     "[Desktop Entry]\n"));
    QVERIFY(WriteAll(Path("config"), "a file where a folder should be"));
    Host().executableDir = PathText("usr/bin") + "/";
    brenvale::test::ScopedEnvironment user;
    user.Set("XDG_CONFIG_HOME", PathText("config").c_str());
    {
      auto main = Start();
      Click(Form(*main), "ButtonExit");
    }
    QCOMPARE(Host().Texts(), (std::vector<std::string>{
                                 "Failed to create file.",
                                 "The board in use could not be recorded for the next start."}));
    for (const Message& message : Host().messages) {
      QVERIFY2(
          QString::fromStdString(message.detail)
              .contains("the folder " + Path("config/Corvanta/Brenvale/") + " cannot be created: "),
          message.detail.c_str());
    }
#endif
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
      QCOMPARE(main->CurrentBoard(), kKestrin);
      main->HostBoardForm(kTamsel);
    }
    QByteArray after = before;
    after.replace("MainBoard=45", "MainBoard=43");
    QCOMPARE(ReadAll(iniPath), after);
  }
};

QTEST_MAIN(StartAndEndTest)
#include "StartAndEnd_test.moc"
