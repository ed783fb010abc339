// How the computation reads a typed answer, shared by the window's prompts and the figure files,
// so that a value read from a file gives the digits of the same text typed. Qt Core only.
#pragma once

#include <QString>

namespace velmora::ui {

// An answer as the computation reads it: the full-width forms of the ASCII signs (U+FF01 to
// U+FF5E, which a Chinese input method types in full-width mode), the ideographic space and the
// ideographic full stop 。 (the full stop key in Chinese punctuation mode) read as their ASCII
// counterparts; every other character as typed.
QString ReadAnswer(const QString& typed);

}  // namespace velmora::ui
