#include "features/social/mail_panel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace vorda {
namespace {

/// The relative luminance of a colour, as contrast ratios are reckoned.
double Luminance(const Color& color) {
  const auto linear = [](float channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double Contrast(const Color& x, const Color& y) {
  const double first = Luminance(x), second = Luminance(y);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The icons sit on the paper-white card of a cell: none of the four states may vanish into it.
TEST(MailIcons, EveryStateReadsOnTheCard) {
  const Color paper = *Color::FromHex("#FFFAF0");
  for (int state = 0; state < 4; ++state) {
    EXPECT_GT(Contrast(MailPanel::IconTint(state), paper), 1.8) << "icon state " << state;
  }
  EXPECT_GT(Contrast(MailPanel::IconTint(2), MailPanel::IconTint(0)), 1.8) << "unread stands out from read";
}

}  // namespace
}  // namespace vorda
