/*
 * Checks a 2D affine matrix by comparing its six numbers, or the points it maps, with results
 * worked out by hand. A point goes through as x' = a * x + c * y + e and y' = b * x + d * y + f,
 * and the expected sums follow from that. The operations change the matrix they are called on and
 * return it, so a Clone() comes first where the starting value is needed again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kq/ulib/layout/matrix3x3.h"

using kq::ulib::Matrix3x3;

namespace {

void ExpectMatrix(const Matrix3x3& m, float a, float b, float c, float d, float e, float f) {
  EXPECT_NEAR(m.a(), a, 1e-5f);
  EXPECT_NEAR(m.b(), b, 1e-5f);
  EXPECT_NEAR(m.c(), c, 1e-5f);
  EXPECT_NEAR(m.d(), d, 1e-5f);
  EXPECT_NEAR(m.e(), e, 1e-5f);
  EXPECT_NEAR(m.f(), f, 1e-5f);
}

TEST(MatrixTest, ProductsUseTheOldValuesAndChainInCallOrder) {
  Matrix3x3 m(2, 3, 5, 7, 11, 13);
  const Matrix3x3 v(1, 2, 3, 4, 5, 6);
  Matrix3x3 right = m.Clone();
  // The result is m * v, so v acts on a point before m does: the new a is 2 * 1 + 5 * 2 = 12.
  right.MultipleRight(v);
  ExpectMatrix(right, 2 + 5 * 2, 3 + 7 * 2, 2 * 3 + 5 * 4, 3 * 3 + 7 * 4, 11 + 2 * 5 + 5 * 6,
               13 + 3 * 5 + 7 * 6);
  Matrix3x3 left = m.Clone();
  left.MultipleLeft(v);
  ExpectMatrix(left, 1 * 2 + 3 * 3, 2 * 2 + 4 * 3, 1 * 5 + 3 * 7, 2 * 5 + 4 * 7,
               1 * 11 + 3 * 13 + 5, 2 * 11 + 4 * 13 + 6);
  ExpectMatrix(m, 2, 3, 5, 7, 11, 13);  // Clone copies

  // The step called last is applied first.
  EXPECT_EQ(Matrix3x3().Translate(5, 0).Scale(2, 2).TranslatePoint(1, 0), (base::Vector2{7, 0}));
  // (1 + 5) * 2 = 12, where the chain above gives 1 * 2 + 5 = 7.
  EXPECT_EQ(Matrix3x3().Scale(2, 2).Translate(5, 0).TranslatePoint(1, 0), (base::Vector2{12, 0}));
  ExpectMatrix(Matrix3x3().MultipleLeft(v), 1, 2, 3, 4, 5, 6);
  ExpectMatrix(Matrix3x3().MultipleRight(1, 2, 3, 4, 5, 6), 1, 2, 3, 4, 5, 6);
  ExpectMatrix(Matrix3x3().Skew(30, 0), 1, 0, std::tan(30 * 0.017453292f), 1, 0, 0);
  Matrix3x3 reset = v.Clone();
  EXPECT_EQ(reset.Reset().TranslatePoint(3, 4), (base::Vector2{3, 4}));
}

TEST(MatrixTest, PlacementIgnoresThePivotAndItsInverseMapsBack) {
  Matrix3x3 m;
  m.Parse(100, 50, 0.3f, 0.9f, 2, 2, 90, 0, 0);
  ExpectMatrix(m, 0, 2, -2, 0, 100, 50);
  EXPECT_FLOAT_EQ(m.a(), 2 * std::cos(90 * 0.017453292f));  // not exactly 0
  Matrix3x3 other;
  other.Parse(100, 50, 0, 0, 2, 2, 90, 0, 0);
  EXPECT_EQ(m.a(), other.a());
  EXPECT_EQ(m.e(), other.e());
  // x = 0 * 10 + 100 and y = 2 * 10 + 50, since the quarter turn sends the x axis up the y axis.
  const base::Vector2 moved = m.TranslatePoint(10, 0);
  EXPECT_NEAR(moved.x, 100, 1e-4f);
  EXPECT_NEAR(moved.y, 70, 1e-4f);

  Matrix3x3 inverse;
  const base::Vector2 back = inverse.Invert(100, 50, 0, 0, 2, 2, 90, 0, 0).TranslatePoint(100, 70);
  EXPECT_NEAR(back.x, 10, 1e-5f);
  EXPECT_NEAR(back.y, 0, 1e-5f);

  // A zero scale collapses its axis instead of dividing by zero.
  inverse.Invert(7, 3, 0, 0, 0, 2, 0, 0, 0);
  EXPECT_EQ(inverse.a(), 0);
  EXPECT_EQ(inverse.c(), 0);
  EXPECT_EQ(inverse.e(), 0);
  EXPECT_EQ(inverse.TranslatePoint(123, -4).x, 0);
}

}  // namespace
