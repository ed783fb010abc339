// The memory a run leaves behind, in a process that keeps one window for its life as the
// program does.
#include <malloc.h>

#include <QPushButton>
#include <QTest>

#include "application_shell.h"
#include "fonts.h"
#include "form1.h"
#include "typed_keys.h"

using namespace velmora::ui;
using namespace velmora::ui::testing;

namespace {

// The bytes the heap holds in use.
std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

QString Text(const Form1& window, const char* field) {
  return window.findChild<QLineEdit*>(field)->text();
}

}  // namespace

class MemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  // Runs leave nothing behind: a box per prompt used to add its palette and style pixmaps to
  // Qt's caches at every prompt, and the heap grew with every run.
  void runsLeaveNothingBehind() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator does not report the heap in use");
#endif
    ApplicationShell shell;
    Form1& window = shell.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto run = [&window] {
      TypeIntoTheBoxOnceShown(&window);
      window.findChild<QPushButton*>("Command1")->click();
    };
    for (int i = 0; i < 10; ++i) run();  // caches and pools reach their working size
    QCOMPARE(Text(window, "Text20"), QString("  4099.989"));
    const std::size_t before = HeapInUse();
    constexpr int kRuns = 40;
    for (int i = 0; i < kRuns; ++i) run();
    const std::size_t after = HeapInUse();
    const double perRun = (static_cast<double>(after) - static_cast<double>(before)) / kRuns;
    qInfo("heap growth per run: %.0f bytes", perRun);
    QVERIFY2(perRun < 1024, qPrintable(QString("%1 bytes a run").arg(perRun)));
  }
};

QTEST_MAIN(MemoryTest)
#include "ui_memory_test.moc"
