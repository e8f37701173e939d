/*
 * Declares the random-draw interface, handed in so tests can use fakes, and its std::mt19937
 * implementation. Callers seed through seedWithTimeOfDay, then call uniform() for each draw.
 */
#pragma once

#include <random>

namespace varrowby {

// Uniform draws in [0, 1).
class RandomDraw {
  public:
    virtual ~RandomDraw() = default;
    virtual void seedWithTimeOfDay() = 0;
    virtual double uniform() = 0;
};

class StdRandomDraw : public RandomDraw {
  public:
    void seedWithTimeOfDay() override;
    double uniform() override;

  private:
    std::mt19937 engine_;
};

}  // namespace varrowby
