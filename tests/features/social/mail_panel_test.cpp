#include "features/social/mail_panel.h"

#include <gmock/gmock.h>

#include "support/contrast.h"

namespace vorda {
namespace {

using test::Contrast;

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
