/*
 * Ends claims on loaded assets: a release empties the state that the copies of a handle share.
 */
#include "engine/content/asset_handle.h"

namespace Engine {

void Detail::LoadState::Release() {
    status = OperationStatus::None;
    assets.clear();
}

void LoadHandle::Release() const {
    if (state_) state_->Release();
}

const std::vector<std::shared_ptr<Asset>>& LoadHandle::Loaded() const {
    static const std::vector<std::shared_ptr<Asset>> none;
    return state_ ? state_->assets : none;
}

}  // namespace Engine
