/*
 * Poses a tree of bones from the animations on the tracks and draws its pictures. Advancing moves
 * the animation state and calls Pose only if something has changed. Pose fills `locals_` from the
 * setup and the tracks, then places each bone in `bones_` below its parent, which AddTo uses to
 * place the pictures.
 */
#include "engine/animation/skeleton/skeleton.h"

#include "engine/async/time.h"

namespace Engine {
namespace {

// Turns the parent's axes by the angle, then scales them. At 90 degrees the new x axis is the
// parent's y axis, and the new y axis is the parent's x axis reversed.
Bone Below(const Bone& parent, Vector2 position, float degrees, Vector2 scale) {
    const float cosine = std::cos(degrees * kDegreesToRadians);
    const float sine = std::sin(degrees * kDegreesToRadians);
    return {parent.ToWorld(position), (parent.worldX * cosine + parent.worldY * sine) * scale.x,
            (parent.worldY * cosine - parent.worldX * sine) * scale.y, parent.alpha};
}

}  // namespace

float Bone::WorldRotation() const { return std::atan2(worldX.y, worldX.x) * kRadiansToDegrees; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, float scale)
    : state_(data ? std::move(data) : std::make_shared<SkeletonData>()),
      locals_(Data().bones.size()),
      bones_(std::make_shared<std::vector<Bone>>(locals_.size())),
      scale_(scale) {
    // Places the bones at once, so they can be used before the first step.
    Pose();
}

std::shared_ptr<const Bone> Skeleton::FindBone(std::string_view name) const {
    const auto index = Data().FindBone(name);
    // The pointer shares ownership of the whole list, so a bone outlives the skeleton if need be.
    // It also follows later poses, since Pose writes into the same list.
    return index ? std::shared_ptr<const Bone>(bones_, &(*bones_)[*index]) : nullptr;
}

void Skeleton::Advance(double delta) {
    state_.Advance(delta * timeScale_);
    if (std::exchange(state_.changed_, false)) Pose();
}

void Skeleton::AdvanceByFrame() {
    if (!manualStepping_) Advance(Time::Delta());
}

bool Skeleton::TakePoseChange() {
    // A step of zero moves no time, but it applies an animation that was set since the last step.
    Advance(0);
    return std::exchange(posed_, false);
}

void Skeleton::Pose() {
    const auto& setups = Data().bones;
    // Starting from the setup each time lets a value return to it when no track keys it any
    // longer.
    for (std::size_t i = 0; i < locals_.size(); ++i) {
        locals_[i] = {setups[i].position, setups[i].rotation, setups[i].scale, 1};
    }
    // The map goes through the tracks in rising order of number, so higher ones overwrite lower
    // ones.
    for (const auto& [number, entries] : state_.tracks_) Apply(entries.front());

    const Bone origin{{0, 0}, {scale_, 0}, {0, scale_}};
    std::vector<Bone>& bones = *bones_;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const auto parent = setups[i].parentIndex;
        const LocalPose& local = locals_[i];
        // Reads the parent's new placement, so parents must stand before their children in the
        // list. The skeleton's scale enters through `origin` and reaches all bones from there.
        bones[i] = Below(parent ? bones[*parent] : origin, local.position, local.rotation, local.scale);
        bones[i].alpha *= local.alpha;
    }
    posed_ = true;
}

void Skeleton::Apply(const TrackEntry& entry) {
    const float time = entry.AnimationTime();
    for (const SkeletonClip::BoneKeys& keys : entry.animation->bones) {
        const SkeletonData::BoneSetup& setup = Data().bones[keys.boneIndex];
        LocalPose& local = locals_[keys.boneIndex];
        // Keys are offsets from the setup: 3 on a setup of 10 gives 13. Scale keys multiply it,
        // and alpha keys stand for themselves. A value without keys is left as a lower track or
        // the setup made it.
        if (!keys.x.IsEmpty()) local.position.x = setup.position.x + keys.x.Evaluate(time);
        if (!keys.y.IsEmpty()) local.position.y = setup.position.y + keys.y.Evaluate(time);
        if (!keys.rotation.IsEmpty()) local.rotation = setup.rotation + keys.rotation.Evaluate(time);
        if (!keys.scaleX.IsEmpty()) local.scale.x = setup.scale.x * keys.scaleX.Evaluate(time);
        if (!keys.scaleY.IsEmpty()) local.scale.y = setup.scale.y * keys.scaleY.Evaluate(time);
        if (!keys.alpha.IsEmpty()) local.alpha = keys.alpha.Evaluate(time);
    }
}

void Skeleton::AddTo(Mesh& mesh, Color tint) const {
    for (const SkeletonData::Picture& image : Data().images) {
        // The picture's size serves as the scale, so the unit square added below takes on that
        // size around the picture's centre.
        const Bone frame = Below((*bones_)[image.boneIndex], image.position, image.rotation, image.size);
        const std::size_t first = mesh.vertices.size();
        mesh.AddRect({-0.5f, -0.5f, 1, 1}, Color32::From(image.color * tint.WithAlpha(tint.a * frame.alpha)), image.uv);
        // Only the vertices just added are placed; what the mesh held before stays as it was.
        for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) {
            vertex.position = Vector3(frame.ToWorld(Vector2(vertex.position)), 0);
        }
    }
}

}  // namespace Engine
