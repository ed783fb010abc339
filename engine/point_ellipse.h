// The precision of P in full: the errors of its two coordinates and its standard error ellipse,
// from the rigorous cofactors of Xp and Yp in the two-group adjustment. Shown on the computation
// sheet only; the window shows md alone.
// Accuracy: mx, my and the semi-axes agree with mb^2 (J^T J)^-1 of a parametric least-squares
// adjustment of the same angles to well within 1 %; they part only by the pole condition, which
// the adjustment linearises once with the coefficients of the observed angles.
#pragma once

#include <optional>

#include "adjustment_work.h"

namespace velmora {

struct PointEllipse {
  double qxx, qyy, qxy;  // cofactors of Xp and Yp, (mm per second of arc) squared
  double mx, my;         // errors of Xp and Yp, millimetres
  double a, b;           // semi-major and semi-minor axis, millimetres
  double bearing;        // azimuth of the semi-major axis, degrees, 0 to below 180
};

// Xp and Yp as functions of the eight adjusted angles, through B: Xp = Xb + Sbp cos(alphaBA - b1),
// Yp = Yb + Sbp sin(alphaBA - b1), Sbp = Sab sin(b2 + b3) / sin b4. Their gradients (mm per
// second) are two more weight functions: reduced by the first group (less their mean over each
// triangle, as the condition rows are) and then by the four second-group conditions through the
// normal matrix as formed, Q(f, g) = [fg] - [af]^T N^-1 [ag]. Scaled by mb^2 they give the
// covariance of P. Reads a record after a complete run, and takes P less B and the sines from the
// point from B (ComputeNewPoint); nothing when a value is not finite.
std::optional<PointEllipse> ComputePointEllipse(const AdjustmentWork& work);

}  // namespace velmora
