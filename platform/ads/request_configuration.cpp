/*
 * Turns a request configuration into one line of text, its fields in a fixed order, with a switch
 * for each enum.
 */
#include "platform/ads/request_configuration.h"

namespace hf {

const char* ContentRatingName(MaxAdContentRating rating) {
  switch (rating) {
    case MaxAdContentRating::G: return "G";
    case MaxAdContentRating::PG: return "PG";
    case MaxAdContentRating::T: return "T";
    case MaxAdContentRating::MA: return "MA";
    // There is no default label, so a compiler can warn when a new rating has no case; Unspecified
    // falls out to the final return.
    case MaxAdContentRating::Unspecified: break;
  }
  return "Unspecified";
}

namespace {
const char* ChildDirectedName(TagForChildDirectedTreatment tag) {
  switch (tag) {
    case TagForChildDirectedTreatment::False: return "false";
    case TagForChildDirectedTreatment::True: return "true";
    case TagForChildDirectedTreatment::Unspecified: break;
  }
  return "unspecified";
}
}  // namespace

std::string DescribeRequestConfiguration(const RequestConfiguration& config) {
  // The first literal is wrapped in std::string because two plain character pointers cannot be
  // joined with +.
  return std::string("rating=") + ContentRatingName(config.maxAdContentRating) +
         ",sameAppKey=" + (config.sameAppKeyEnabled ? "true" : "false") +
         ",childDirected=" + ChildDirectedName(config.tagForChildDirectedTreatment);
}

}  // namespace hf
