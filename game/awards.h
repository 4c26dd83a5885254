// The badges as data: the hit count each one is earned at, in the order of the form's
// badges array.
#pragma once

inline constexpr int kMilestoneHits[] = {10, 20, 30, 40, 50};
