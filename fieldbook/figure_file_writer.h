// Writing figures into files of figures, the reader's counterpart: a new file of one figure, or a
// figure put back into the row it was read from with everything else in the file kept as it was
// (the other rows byte for byte, the row's other cells, the encoding, the byte-order mark and the
// line breaks). A file is always written whole: beside it, then renamed over it, so that a
// failure leaves it as it was. Qt Core only.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "figure_file.h"

namespace velmora::fieldbook {

// A new file of one figure: a header row naming the figure's columns and then `extraNames`, and the
// figure's row with its extra cells (its remarks, one for each name). UTF-8 with a byte-order mark
// and CRLF line breaks, as the batch mode writes its results.
QByteArray NewFigureFile(const FigureRow& figure, const QStringList& extraNames);

// `file`, the bytes of a file of figures, with the row that starts on `figure.line` holding the
// figure's name and values in the figure's columns, in the file's encoding (UTF-8 unless the file
// is GB18030 and not UTF-8). Nothing, with the reason, when that line starts no row whose name is
// `nameInFile`: the file has changed since the figure was read from it.
std::optional<QByteArray> WithFigureRow(const QByteArray& file, const FigureRow& figure,
                                        const QString& nameInFile, QString* error);

// Reads the file at `path`, puts the figure back into its row (WithFigureRow) and writes it whole.
// False, with the reason, when the file cannot be read, has changed, or cannot be written.
bool UpdateFigureRow(const QString& path, const FigureRow& figure, const QString& nameInFile,
                     QString* error);

// Writes `bytes` as the whole of the file at `path`, beside it first. False, with the reason and
// the file untouched, when that fails.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace velmora::fieldbook
