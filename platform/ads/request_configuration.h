/*
 * Holds the content rating, the app-key flag and the child-directed tag as plain values that
 * compare with ==.
 */
#pragma once
// The global request configuration, applied before the network starts.
#include <string>

namespace hf {

// Unspecified comes last here but first in the enum below, so a zero rating would mean G;
// RequestConfiguration therefore names its default.
enum class MaxAdContentRating { G, PG, T, MA, Unspecified };
enum class TagForChildDirectedTreatment { Unspecified, False, True };

struct RequestConfiguration {
  MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
  bool sameAppKeyEnabled = false;
  TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
  bool operator==(const RequestConfiguration&) const = default;
};

const char* ContentRatingName(MaxAdContentRating rating);
// "rating=MA,sameAppKey=false,childDirected=false"
std::string DescribeRequestConfiguration(const RequestConfiguration& config);

}  // namespace hf
