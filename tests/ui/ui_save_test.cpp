// Saving the sheet loses no file: the real save dialog asks before it replaces the file that will
// be written, the proposed name fits the file system, the dialog opens in a folder that exists, a
// file that cannot be written leaves nothing behind and says why, and a pasted tab or line break in
// the point name breaks neither the copied text nor the sheet's heading.
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include "computation_sheet.h"
#include "example_fields.h"
#include "file_size_limit.h"
#include "fonts.h"
#include "form1.h"
#include "operator_script.h"
#include "sheet_actions.h"
#include "sheet_copy.h"
#include "sheet_page.h"

using namespace velmora::ui;
using namespace velmora::ui::testing;

namespace {

SheetActions& ActionsOf(Form1& window) {
  return *window.findChild<SheetActions*>(QStringLiteral("sheetActions"));
}

void RunExampleNamed(ApplicationShell& shell, const QString& pointName) {
  OperatorScript script(shell, AcceptEach(kExampleCoordinates, pointName, kExampleAngles));
  PressCompute(shell.window());
  QVERIFY(script.messages.isEmpty());
}

// A window after the worked example with this point name, its messages collected.
struct SavingWindow {
  explicit SavingWindow(const QString& pointName)
      : ran((RunExampleNamed(shell, pointName), true)), collector(shell, {}) {}
  ApplicationShell shell;
  Form1& window = shell.window();
  SheetActions& actions = ActionsOf(window);
  bool ran;
  OperatorScript collector;  // in place of the message box once the run is over
  QStringList& errors = collector.messages;
};

// Answers the modal dialogs as they come to the front, one handler each, in turn; a dialog beyond
// the handlers, or a watchdog, is rejected so that a test fails instead of hanging.
class ModalAnswers : public QObject {
 public:
  explicit ModalAnswers(QList<std::function<void(QWidget*)>> handlers)
      : handlers_(std::move(handlers)) {
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    poll_.start(10);
    QTimer::singleShot(20000, this, [this] { expired_ = true; });
  }
  int answered = 0;
  QStringList problems;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == last_) return;
    last_ = modal;
    if (expired_ || answered >= handlers_.size()) {
      problems << QStringLiteral("unexpected dialog: ") + modal->metaObject()->className();
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    // Later, and not from this timer: an answer that opens a dialog of its own (the question to
    // replace a file) waits in it, and this timer must go on polling meanwhile. A dialog seen in
    // the moment between a question closing and the dialog under it closing too (a busy machine
    // lets the timer in there) is not answered: it is gone by then.
    QTimer::singleShot(0, modal, [this, modal] {
      if (!modal->isVisible()) {
        last_ = nullptr;
        return;
      }
      if (answered >= handlers_.size()) {
        problems << QStringLiteral("unexpected dialog: ") + modal->metaObject()->className();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        return;
      }
      handlers_[answered++](modal);
    });
  }
  QList<std::function<void(QWidget*)>> handlers_;
  QTimer poll_;
  QWidget* last_ = nullptr;
  bool expired_ = false;
};

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedVariable() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// A small tmpfs mounted for the life of the object, where the machine lets this process mount.
class ScopedTmpfs {
 public:
  ScopedTmpfs(const QString& at, const QString& options) : at_(at) {
    mounted_ = QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                  QStringLiteral("-o"), options, QStringLiteral("tmpfs"), at}) == 0;
  }
  ~ScopedTmpfs() {
    if (mounted_) QProcess::execute(QStringLiteral("umount"), {at_});
  }
  bool mounted() const { return mounted_; }

 private:
  QString at_;
  bool mounted_ = false;
};

using velmora::testing_files::ScopedFileSizeLimit;

}  // namespace

class SaveTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  // Typing a name without ".pdf" where that name with ".pdf" exists: the real dialog asks about
  // the file that will be written, and only "Yes" replaces it.
  void realDialogAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
  }
  void realDialogAsksBeforeReplacing() {
    QFETCH(bool, replace);
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("ow2.pdf"));
    {
      QFile file(existing);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("the sheet of yesterday");
    }
    SavingWindow saving(kExamplePointName);
    SheetActions& actions = saving.actions;
    const QStringList& errors = saving.errors;
    QString question;
    ModalAnswers answers({
        [&](QWidget* modal) {
          auto* dialog = qobject_cast<QFileDialog*>(modal);
          auto* name =
              dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
          if (name == nullptr) {
            answers.problems << QStringLiteral("no file dialog with a name entry");
            qobject_cast<QDialog*>(modal)->reject();
            return;
          }
          name->setText(folder.filePath(QStringLiteral("ow2")));
          QTest::keyClick(name, Qt::Key_Return);
        },
        [&](QWidget* modal) {
          auto* box = qobject_cast<QMessageBox*>(modal);
          if (box == nullptr) {
            answers.problems << QStringLiteral("no question before replacing");
            qobject_cast<QDialog*>(modal)->reject();
            return;
          }
          question = box->text();
          box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        },
        // After "No" the dialog is back to take another name: cancelled here.
        [&](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); },
    });
    actions.savePdf()->trigger();
    QVERIFY2(answers.problems.isEmpty(), qPrintable(answers.problems.join(u'\n')));
    QVERIFY(errors.isEmpty());
    QVERIFY2(question.contains(QStringLiteral("ow2.pdf")), qPrintable(question));
    QCOMPARE(answers.answered, replace ? 2 : 3);
    QCOMPARE(Entries(folder.path()), QStringList{"ow2.pdf"});
    if (replace) {
      QVERIFY(Contents(existing).startsWith("%PDF"));
    } else {
      QCOMPARE(Contents(existing), QByteArray("the sheet of yesterday"));
    }
  }

  // With no documents folder the dialog opens in the home folder; with one, there.
  void dialogOpensInAFolderThatExists() {
    QTemporaryDir home;
    ScopedVariable homeVariable("HOME", QFile::encodeName(home.path()));
    ScopedVariable config("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    ApplicationShell shell;
    Form1& window = shell.window();
    RunExampleNamed(shell, kExamplePointName);
    SheetActions& actions = ActionsOf(window);
    const QString name =
        QStringLiteral("P17-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate));
    QCOMPARE(actions.ProposedPath(), QDir(home.path()).filePath(name));
    QString opened, offered;
    ModalAnswers answers({[&](QWidget* modal) {
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        opened = dialog->directory().absolutePath();
        offered = dialog->selectedFiles().value(0);
      }
      qobject_cast<QDialog*>(modal)->reject();
    }});
    actions.savePdf()->trigger();
    QVERIFY(answers.problems.isEmpty());
    QCOMPARE(opened, QDir(home.path()).absolutePath());
    QCOMPARE(QFileInfo(offered).fileName(), name);
    QVERIFY(Entries(home.path()).isEmpty());  // nothing written on cancel

    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    QCOMPARE(actions.ProposedPath(), QDir(home.filePath("Documents")).filePath(name));
  }

  // The proposed name of a long point name can be saved as it is proposed.
  void longPointNameSavesUnderItsProposedName_data() {
    QTest::addColumn<QString>("pointName");
    QTest::newRow("100 Chinese characters") << QString(100, u'测');
    QString emoji;
    for (int i = 0; i < 100; ++i) emoji += QStringLiteral("😀");
    QTest::newRow("100 emoji") << emoji;
  }
  void longPointNameSavesUnderItsProposedName() {
    QFETCH(QString, pointName);
    QTemporaryDir folder;
    SavingWindow saving(pointName);
    SheetActions& actions = saving.actions;
    const QStringList& errors = saving.errors;
    QString written;
    actions.chooseFile = [&](const QString& proposed) {
      return written = folder.filePath(QFileInfo(proposed).fileName());
    };
    actions.savePdf()->trigger();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0)));
    QVERIFY(QFile::encodeName(QFileInfo(written).fileName()).size() <= 255);
    QVERIFY(QFileInfo(written).fileName().startsWith(pointName.left(20)));
    QCOMPARE(Entries(folder.path()), QStringList{QFileInfo(written).fileName()});
    QVERIFY(Contents(written).startsWith("%PDF"));
  }

  // A file that the file system refuses part-way: the message names the cause, and neither the
  // sheet nor a temporary file is left.
  void refusedWriteNamesItsCause_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("code");  // the errno whose reason the message gives
    QTest::newRow("full disk") << "tmpfs:size=16k" << ENOSPC;
    QTest::newRow("file size limit") << "limit" << EFBIG;
    QTest::newRow("read-only file system") << "tmpfs:ro,size=16k" << EROFS;
  }
  void refusedWriteNamesItsCause() {
    QFETCH(QString, how);
    QFETCH(int, code);
    // The system's words, in the process's language; Qt has its own for a full disk.
    const QString cause = code == ENOSPC ? QStringLiteral("No space left on device")
                                         : QString::fromLocal8Bit(strerror(code));
    QTemporaryDir outer;
    const QString folder = outer.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(folder));
    std::optional<ScopedTmpfs> disk;
    if (how.startsWith(u"tmpfs:")) {
      disk.emplace(folder, how.mid(6));
      if (!disk->mounted()) QSKIP("this machine does not let the test mount a tmpfs");
    }
    SavingWindow saving(kExamplePointName);
    SheetActions& actions = saving.actions;
    const QStringList& errors = saving.errors;
    const QString path = QDir(folder).filePath(QStringLiteral("P17.pdf"));
    actions.chooseFile = [&](const QString&) { return path; };
    {
      std::optional<ScopedFileSizeLimit> limit;
      if (how == u"limit") limit.emplace(4096);
      actions.savePdf()->trigger();
    }
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(cause), qPrintable(errors.first()));
    QVERIFY(errors.first().contains(QDir::toNativeSeparators(path)));
    QVERIFY2(Entries(folder).isEmpty(), qPrintable(Entries(folder).join(u' ')));
  }

  // A tab and a line break pasted into the point name: every copied line keeps its three columns,
  // and neither the sheet's heading nor the PDF's title holds a control character.
  void pastedControlCharactersInThePointName() {
    const QString pasted = QStringLiteral("P\t17\r\nnew\x1f");
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    RunExampleNamed(shell, pasted);
    SheetActions& actions = ActionsOf(window);
    QApplication::clipboard()->clear();
    actions.copy()->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const QStringList rows = data->text().split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(rows.size() > 30);
    for (const QString& row : rows) QVERIFY2(row.count(u'\t') == 2, qPrintable(row));
    QCOMPARE(rows.filter(QStringLiteral("\tP 17  new \t")).size(), 1);
    QVERIFY(!data->text().contains(u'\r'));
    QVERIFY(!data->html().contains(u'\t') && !data->html().contains(u'\r'));

    QTextDocument heading;
    heading.setHtml(SheetHtml(*actions.record()));
    QVERIFY2(heading.toPlainText().contains(QStringLiteral("P 17 new")),
             qPrintable(heading.toPlainText()));
    for (const QChar c : {u'\t', u'\r', u'\x1f'})
      QVERIFY(!SheetHtml(*actions.record()).contains(c));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QString proposed;
    actions.chooseFile = [&](const QString& offered) {
      proposed = offered;
      return path;
    };
    actions.savePdf()->trigger();
    QCOMPARE(QFileInfo(proposed).fileName().left(13), QStringLiteral("P_17__new_-20"));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info.waitForFinished(30000));
    const QString title = QString::fromUtf8(info.readAllStandardOutput())
                              .split(u'\n')
                              .filter(QStringLiteral("Title:"))
                              .value(0);
    QVERIFY2(title.contains(QStringLiteral("计算表 P 17  new")), qPrintable(title));
  }
};

QTEST_MAIN(SaveTest)
#include "ui_save_test.moc"
