/*
 * Reads the JSON of a prefab or scene into a tree of template objects, and makes live copies of
 * such trees. The reader first creates the objects with their transforms and bare components, then
 * sets the components' fields, so that a reference can be resolved wherever its target stands.
 * Copying takes two steps on an ObjectBuilder: Copy builds the whole tree, and only then does
 * waking it put it into the scene.
 */
#include "engine/scene/template.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/scene/object_builder.h"

namespace Engine {
namespace {

// In ObjectAt this ending also tells another template's file from a path within this tree.
constexpr std::string_view kTemplateExtension = ".prefab";

/// Reads in two passes, so that a field may refer to an object further down the file.
class TemplateReader : public ImportContext {
public:
    using ImportContext::ImportContext;

    std::shared_ptr<Template> Read(const Json& json) {
        auto result = std::make_shared<Template>();
        Within({}, [&] {
            root_ = &MakeObjects(json, nullptr);
            ReadComponents(json, *root_);
        });
        // The templates referred to go along, because fields now point at their roots, and a root
        // is destroyed with its template.
        builder_.GiveTo(*result, std::move(referred_));
        return result;
    }

private:
    static const Json::Array& ListAt(const Json& node, std::string_view key) {
        static const Json::Array none;
        const Json* list = node.Find(key);
        return list != nullptr ? list->Items() : none;
    }

    SceneObject& MakeObjects(const Json& node, Transform* parent) {
        auto transform = node.Find("rect") ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
        SceneObject& object = builder_.AddObject(node.At("name").AsString(), std::move(transform), parent);
        // The parent's layer is only a default, set before the members are read so that the node's
        // own "layer" replaces it.
        if (parent != nullptr) object.SetLayer(parent->Owner().Layer());
        Within(object.Name(), [&] {
            ReadMembers(node, [&](std::string_view key, const Json& value) { return ReadKey(object, key, value); });
            // Children come after the members, so that they inherit this object's final layer
            // wherever its key stands in the node.
            for (const Json& child : ListAt(node, "children")) MakeObjects(child, &object.GetTransform());
        });
        return object;
    }

    bool ReadKey(SceneObject& object, std::string_view key, const Json& value) {
        if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "tag") {
            object.SetTag(value.AsString());
        } else if (key == "layer") {
            object.SetLayer(value.AsInteger());
        } else if (key == "transform" || key == "rect") {
            ReadComponent(object.GetTransform(), value);
        } else if (key == "components") {
            for (const Json& component : value.Items()) {
                // Only the bare component is made here. Its fields wait for ReadComponents, when
                // the whole tree exists.
                const std::string& name = component.At("type").AsString();
                const TypeInfo* type = Types::Find(name, typeid(Component));
                if (type == nullptr) Fail(Format("There is no component type '{0}'", name));
                builder_.AddComponent(object, *type);
            }
        } else {
            return key == "name" || key == "children";
        }
        return true;
    }

    void ReadComponent(Component& component, const Json& json) {
        // Relative paths in the fields start from this object.
        current_ = &component.Owner();
        Types::Of(typeid(component)).ReadFields(component, json, *this);
    }

    void ReadComponents(const Json& node, SceneObject& object) {
        Within(object.Name(), [&] {
            // Matches entries to components by position, which relies on the first pass having
            // added them in list order: the second entry belongs to Components()[2].
            std::size_t index = 1;  // After the transform.
            for (const Json& json : ListAt(node, "components")) {
                Within(json.At("type").AsString(), [&] { ReadComponent(*object.Components()[index++], json); });
            }
            int childIndex = 0;
            for (const Json& child : ListAt(node, "children")) {
                ReadComponents(child, object.GetTransform().Child(childIndex++).Owner());
            }
        });
    }

    SceneObject& OnlyObjectNamed(const std::string& name) const {
        std::vector<SceneObject*> found;
        root_->Walk(true, [&](SceneObject& object) {
            if (object.Name() == name) found.push_back(&object);
            return true;
        });
        // A name must be unique in the whole tree, switched-off objects included. None or several
        // is an error, not a silent choice.
        if (found.size() != 1) Fail(Format("{0} objects are named '{1}'", found.size(), name));
        return *found.front();
    }

    SceneObject& ObjectAt(const std::string& path) {
        if (path.ends_with(kTemplateExtension)) return *referred_.emplace_back(Load<Template>(path))->Root();
        const std::vector<std::string> steps = Split(path, '/');
        const bool relative = steps[0] == "." || steps[0] == "..";
        // A relative path starts at the object being read, one with a leading slash at the root,
        // and any other at the one object with the first name. From object A, "../Bar" goes up to
        // A's parent and then to its child Bar; "/Bar" is the root's child Bar. Only a relative
        // path has its first step still to take, hence the loop's start at 0. A step that leads
        // nowhere empties `at` and ends the loop.
        Ref<Transform> at = (relative           ? *current_
                             : steps[0].empty() ? *root_
                                                : OnlyObjectNamed(steps[0]))
                                .GetTransform();
        for (std::size_t i = relative ? 0 : 1; i < steps.size() && at; ++i) {
            if (steps[i] != "." && !steps[i].empty()) at = steps[i] == ".." ? at->Parent() : at->Find(steps[i]);
        }
        if (!at) Fail(Format("There is no object at '{0}'", path));
        return at->Owner();
    }

    Object* FindObject(const std::string& reference, Accepts accepts) override {
        const std::size_t colon = reference.rfind(':');
        // The part after the last colon names a component type: "../Bar:Slider" is a Slider on
        // "../Bar". Without it, the object itself is tried first, then its components in order.
        const std::string typeName = colon != reference.npos ? reference.substr(colon + 1) : "";
        SceneObject& object = ObjectAt(reference.substr(0, colon));
        if (typeName.empty() && accepts(object)) return &object;
        const TypeInfo* type = Types::Find(typeName, typeid(Component));
        for (const auto& component : object.Components()) {
            // A type name that is not found matches no component, so it ends in the failure below.
            const bool named = typeName.empty() || (type != nullptr && type->isInstance(*component));
            if (named && accepts(*component)) return component.get();
        }
        Fail(Format("'{0}' has no component that fits this field", reference));
    }

    ObjectBuilder builder_;
    SceneObject* root_ = nullptr;
    SceneObject* current_ = nullptr;
    std::vector<std::shared_ptr<Template>> referred_;
};

std::shared_ptr<Asset> ImportTemplate(Bytes file, ImportContext& context) {
    return Template::Read(Json::Parse(AsText(file)), context);
}

KAVEL_AT_LOAD(Importers::Add<Template>(std::string(kTemplateExtension), ImportTemplate))
KAVEL_AT_LOAD(Importers::Add<Template>(".scene", ImportTemplate))

}  // namespace

// The root goes while referred_ still holds the templates that its fields refer to. If reading
// failed, root_ is empty and nothing happens.
Template::~Template() { DestroyImmediate(root_); }

std::shared_ptr<Template> Template::Read(const Json& json, ImportContext& context) {
    return TemplateReader(context.File(), context.Library()).Read(json);
}

Ref<SceneObject> Template::Instantiate(Ref<Transform> parent) const {
    ObjectBuilder builder;
    // The copy keeps this template as its origin, and through it the templates that the copied
    // fields refer to.
    builder.Copy(*root_, shared_from_this());
    return builder.Wake(parent.Get());
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent) {
    ObjectBuilder builder;
    builder.Copy(*original, nullptr);
    return builder.Wake(parent.Get());
}

Ref<Component> Detail::InstantiateOwnerOf(Component& original, Ref<Transform> parent) {
    ObjectBuilder builder;
    builder.Copy(original.Owner(), nullptr);
    // Looked up before waking, since callbacks may run there. If one destroys the copy, the
    // reference becomes false.
    const auto copy = Ref<Component>::Cast(builder.CopyOf(&original));
    builder.Wake(parent.Get());
    return copy;
}

void LoadScene(const Template& scene) {
    ObjectBuilder builder;
    // Copying comes first, so that an exception from it leaves the present scene untouched.
    builder.Copy(*scene.Root(), scene.shared_from_this());
    for (const Ref<SceneObject>& root : RootObjects()) {
        // The list is a snapshot. A callback may have destroyed a later root already, hence the
        // test; a root created meanwhile is not in the list and stays.
        if (root && !root->IsKeptAcrossScenes()) DestroyImmediate(root);
    }
    builder.WakeChildren();
}

}  // namespace Engine
