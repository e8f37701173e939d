/*
 * Seeds a Mersenne Twister from the whole seconds since midnight and draws uniform doubles in [0,
 * 1) from it. Two runs seeded in the same second draw the same sequence.
 */
#include "platform/random_draw.h"

#include <QTime>

namespace varrowby {

void StdRandomDraw::seedWithTimeOfDay() {
    engine_.seed(static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
}

double StdRandomDraw::uniform() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

}  // namespace varrowby
