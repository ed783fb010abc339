// The drawing in the window: unavailable before a run, 图形 opens it in a window of its own that
// draws it at the window's size, 复制图形 puts it on the clipboard as SVG and PNG, and 导出图形…
// writes either, by the name's suffix.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include "application_shell.h"
#include "drawing_actions.h"
#include "example_fields.h"
#include "figure_window.h"
#include "fonts.h"
#include "operator_script.h"

using namespace velmora::ui;
using namespace velmora::ui::testing;

namespace {

// The share of an image's pixels that are not white.
double InkOf(const QImage& image) {
  qsizetype ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
  }
  return static_cast<double>(ink) / (static_cast<double>(image.width()) * image.height());
}

}  // namespace

class DrawingWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  void viewCopyAndExport() {
    ApplicationShell shell;
    auto* actions = shell.findChild<DrawingActions*>(QStringLiteral("drawingActions"));
    QVERIFY(actions != nullptr);
    QVERIFY(!actions->view()->isEnabled());
    QVERIFY(!actions->copy()->isEnabled());
    {
      OperatorScript script(shell, AcceptEach(kExampleCoordinates, "P7", kExampleAngles));
      PressCompute(shell.window());
    }
    QVERIFY(actions->view()->isEnabled());
    QCOMPARE(actions->view()->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));

    actions->view()->trigger();
    FigureWindow* window = actions->figureWindow();
    QVERIFY(window != nullptr && window->isVisible());
    QVERIFY(window->windowTitle().contains(QStringLiteral("P7")));
    for (const QSize size : {QSize(400, 300), QSize(900, 700)}) {
      window->resize(size);
      const QImage drawn = window->grab().toImage();
      QCOMPARE(drawn.size(), size * window->devicePixelRatio());
      QVERIFY2(InkOf(drawn) > 0.005, "the window draws the figure");
    }

    QApplication::clipboard()->clear();
    actions->copy()->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied->data(QStringLiteral("image/svg+xml")).contains(">P7</text>"));
    const QImage png = QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG");
    QVERIFY(!png.isNull());
    QVERIFY(InkOf(png) > 0.005);

    QTemporaryDir folder;
    for (const char* name : {"figure.svg", "figure.png"}) {
      const QString path = folder.filePath(QLatin1String(name));
      actions->chooseFile = [&](const QString& proposed) {
        [&] { QVERIFY(proposed.endsWith(QStringLiteral(".svg"))); }();
        return path;
      };
      actions->exportFile()->trigger();
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray written = file.readAll();
      if (path.endsWith(QStringLiteral(".svg"))) {
        QVERIFY(written.contains("<svg") && written.contains(">P7</text>"));
      } else {
        QCOMPARE(QImage::fromData(written, "PNG").size(), png.size());
      }
    }
  }
};

QTEST_MAIN(DrawingWindowTest)
#include "ui_drawing_window_test.moc"
