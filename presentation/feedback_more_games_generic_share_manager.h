#pragma once
// Behind every outward link: the privacy policy, the makers' other games, the
// game's store page, and sharing the game through Android's share request.
// Made on demand; the first manager stays for the whole run.
#include <string>

#include "platform/config/game_config.h"
#include "platform/core/reflection.h"

namespace hf {

inline constexpr const char* kShareManagerObjectName = "FeedbackMoreGamesGenericShareManager";

class FeedbackMoreGamesGenericShareManager : public Component {
  HF_COMPONENT(FeedbackMoreGamesGenericShareManager)
 public:
  std::string FeedbackAndroidPackageName;
  std::string DeveloperPageLinkAndroid = GameConfig::Links{}.developerPage;
  std::string GameTitleAndroid = "'Game Title' Here For Generic Share";
  std::string GameSubjectAndroid = "'Game Subject' For Generic Share";
  std::string GameMessageToShareAndroid = "Message + Game Link";
  std::string PrivacyLink;

  // The recorded manager; one made on demand takes its addresses from the deployment settings.
  static FeedbackMoreGamesGenericShareManager* Instance();

  void Awake() override;

  void OpenPrivacyPolicy();
  void OpenMoreGames();
  void OpenFeedback();
  void OpenShareIt();

 private:
  void Open(const std::string& address);

  static Ref<FeedbackMoreGamesGenericShareManager> instance;
};

}  // namespace hf
