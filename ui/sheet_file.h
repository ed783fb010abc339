// The computation sheet as a file: the name proposed for it and the PDF written whole.
#pragma once

#include <QDate>
#include <QString>

#include "ended_run.h"

namespace velmora::ui {

// `<point name>-<yyyy-MM-dd>.pdf`, with every character that a file name on Linux, Windows or
// macOS may not hold replaced by "_", and a name that would still be unusable (empty, only dots,
// a reserved device name) made usable. From copy 2 on, " (2)", " (3)" ... before ".pdf". The
// point name is cut, between two characters, so that the whole name fits in 255 bytes.
QString SheetFileName(const QString& pointName, const QDate& date, int copy = 1);

// The sheet as the bytes of a one-page A4 PDF.
QByteArray SheetPdf(const EndedRun& record);

// Writes the sheet as a one-page A4 PDF: into a temporary file in the same folder, renamed over
// `path` once complete, so that no partial file is ever left. False with the file system's reason
// on failure (no space left on the device, file too large, read-only file system).
bool WriteSheetPdf(const EndedRun& record, const QString& path, QString* error);

// The title a PDF of the sheet carries, saved or printed to a file.
QString SheetTitle(const EndedRun& record);

}  // namespace velmora::ui
