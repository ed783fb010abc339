// The computation sheet's page: the sections of BuildSheet set as HTML and painted on one A4 page.
#pragma once

#include <QString>

#include "ended_run.h"

class QPagedPaintDevice;

namespace velmora::ui {

// The whole page as HTML: heading, known points, angle table with the tau test, closures, sides
// and azimuths, precision, P from A, B and C, P's error ellipse; a failed run ends with its
// message.
QString SheetHtml(const EndedRun& record);

// The text the page shows, for the face that draws its Chinese (SheetFace).
QString SheetCharacters(const EndedRun& record);

// Gives the device the sheet's page: A4 upright, 15 mm margins on every side.
void SetSheetPage(QPagedPaintDevice& device);

// Sets the sheet's page on the device, lays the sheet out on it and paints it, shrunk if need be
// to stay on one page. Every path (PDF, printer, preview) paints through here.
void PaintSheet(const EndedRun& record, QPagedPaintDevice& device);

}  // namespace velmora::ui
