#include "platform/sdk/social.h"

namespace engine::sdk::social {

void SocialService::Initialize() {
    initialized_ = true;
    runtime_.Record(Channel::Services, "Social.Initialize");
}

void Social::Initialize() { SocialService::Get().Initialize(); }

bool Social::IsInitialized() { return SocialService::Get().initialized(); }

}  // namespace engine::sdk::social
