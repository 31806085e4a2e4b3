/*
 * Stores a quality index only if it addresses an entry of names_.
 */
#include "platform/app/application.h"

namespace hf {

void Application::SetQualityLevel(int index) {
  if (index < 0 || index >= static_cast<int>(names_.size())) return;
  quality_ = index;
}

}  // namespace hf
