#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/asset.h"

namespace Engine {

enum class OperationStatus { None, Processing, Succeeded, Failed };
KAVEL_ENUM(OperationStatus, None, Processing, Succeeded, Failed)

namespace Detail {

/// One load, shared by its package and the copies of its handle.
struct LoadState {
    std::string location;
    OperationStatus status = OperationStatus::Processing;  ///< `None` once released.
    std::string error;
    std::vector<std::shared_ptr<Asset>> assets;
    CompletionSource<> ended;

    void Release();
};

}  // namespace Detail

/// One claim on what a package loads: it is not unloaded while any claim on it stands. Copies of a handle are the same
/// claim, which ends with `Release`, with the last copy, or with the package system. A handle made by default is no
/// handle at all, and is false. Main thread only.
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<Detail::LoadState> state) : state_(std::move(state)) {}

    explicit operator bool() const { return state_ != nullptr; }
    bool operator==(const LoadHandle&) const = default;

    /// True until the claim ends, also when the load has failed.
    bool IsValid() const { return Status() != OperationStatus::None; }
    OperationStatus Status() const { return state_ ? state_->status : OperationStatus::None; }
    bool Succeeded() const { return Status() == OperationStatus::Succeeded; }
    /// Why the load failed.
    std::string LastError() const { return state_ ? state_->error : std::string(); }

    /// Ends, and never fails, when the load is over, however it went.
    Task<> Completion() const { return state_ ? state_->ended.GetTask() : CompletedTask(); }
    /// Does nothing the second time.
    void Release() const;

protected:
    const std::vector<std::shared_ptr<Engine::Asset>>& Loaded() const;

private:
    std::shared_ptr<Detail::LoadState> state_;
};

class AssetHandle : public LoadHandle {
public:
    using LoadHandle::LoadHandle;

    /// Null unless the handle is valid, the load has succeeded and the asset is a `T`.
    template <std::derived_from<Engine::Asset> T = Engine::Asset>
    std::shared_ptr<T> Asset() const {
        return Loaded().empty() ? nullptr : std::dynamic_pointer_cast<T>(Loaded().front());
    }
};

class AllAssetsHandle : public LoadHandle {
public:
    using LoadHandle::LoadHandle;

    /// In the order of their locations. Empty unless the handle is valid and the load has succeeded.
    const std::vector<std::shared_ptr<Asset>>& Assets() const { return Loaded(); }
};

}  // namespace Engine
