// What one run confirmed and computed, kept for the computation sheet once the run's working
// record is gone: the inputs as confirmed, the angles with both groups of corrections, the sides
// and azimuths, every text the window was given, P's error ellipse, and the failure message of a
// run that stopped. A step the run did not complete leaves its part empty.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "adjustment_work.h"
#include "point_ellipse.h"
#include "result_text.h"
#include "run.h"

namespace velmora::ui {

struct AngleRecord {
  QString observed;                        // packed D.MMSS, as confirmed
  std::optional<double> firstCorrection;   // seconds
  std::optional<double> secondCorrection;  // seconds
  std::optional<double> adjusted;          // degrees, after both groups
};

// A line between two points: its length in metres and its azimuth in degrees.
struct LineRecord {
  double length = 0;
  double azimuth = 0;
};

struct SidesRecord {
  LineRecord AB, BC, AC;
};

struct NewSidesRecord {
  LineRecord AP, BP, CP;
};

struct RunRecord {
  QDateTime time;             // when the run ended
  QStringList coordinates;    // Xa, Ya, Xb, Yb, Xc, Yc as confirmed
  QString pointName;          // as typed
  QList<AngleRecord> angles;  // b1 onwards, as many as were confirmed
  std::optional<SidesRecord> knownSides;
  std::optional<NewSidesRecord> newSides;
  Outbox texts;  // every result text the window was given, in the order it was given
  std::optional<PointEllipse> ellipse;
  QString failureMessage;  // empty when the run completed

  bool failed() const { return !failureMessage.isEmpty(); }
  // The text the window was given for a quantity, or nothing.
  std::optional<QString> TextOf(Quantity quantity) const;
};

// The record of a run that ends with `work` as it stands, `anglesConfirmed` angle texts confirmed,
// the texts shown, and the failure it stopped at with its message.
RunRecord MakeRunRecord(const AdjustmentWork& work, const QString& pointName, int anglesConfirmed,
                        const Outbox& texts, const std::optional<RunFailure>& failure,
                        const QString& failureMessage);

}  // namespace velmora::ui
