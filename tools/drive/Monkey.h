// A three-year-old at the screen: random presses anywhere, at any moment, and then an adult who
// tries to get back home. It finds screens that crash, hang or cannot be left.
#pragma once

#include <stdexcept>
#include <string>

namespace Nimbrook {

class Remote;

// Thrown when the adult cannot get home; the message holds the seed and the last inputs.
class StuckScreen : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gives `inputs` random inputs in the active scene, opening it again whenever a press has left
// it. Then closes what is open (a touchable object named `btnClose…`) and presses back until home
// is reached with the pause lifted, and throws StuckScreen if it is not.
void monkey(Remote& app, int inputs, unsigned seed);

}  // namespace Nimbrook
