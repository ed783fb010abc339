#include "batch_drawings.h"

#include <QFileInfo>

#include "figure_svg.h"
#include "sheet_file.h"

namespace velmora::app {

bool WriteDrawing(const QDir& folder, const ui::EndedRun& record, QString* path, QString* error) {
  const QString stem = ui::SheetFileName(record.pointName, record.time.date()).chopped(4);
  *path = folder.filePath(stem + QStringLiteral(".svg"));
  for (int n = 2; QFileInfo::exists(*path); ++n) {
    *path = folder.filePath(QStringLiteral("%1 (%2).svg").arg(stem).arg(n));
  }
  return drawing::WriteFigureSvg(record.report, record.pointName, drawing::kOneSigmaProbability,
                                 *path, error);
}

}  // namespace velmora::app
