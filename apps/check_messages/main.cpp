// kavel-check-messages DESCRIPTORS FILE: refuses the .proto file FILE when it extends a message that another file
// declares, such as a custom option of google.protobuf.MessageOptions. DESCRIPTORS is the descriptor set that protoc
// wrote for FILE with its imports.
//
// The protocol runtime keeps one table of extensions for the whole process, and ends the process when the same
// extension of the same message is added twice, which a module that is loaded again after an update would do: the
// extended message is not loaded again with it. A message of the file itself is loaded anew with every copy of the
// module, and so is its extension.
//
// Ends with 0 when the file may go into a module, 1 when it is refused, and 2 when the set can't be read.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::FileDescriptorSet;

/// Adds each extension in `file` of a message that another file declares, as "the extension NAME of MESSAGE".
class ForeignExtensions {
public:
    explicit ForeignExtensions(const FileDescriptor& file) : file_(file) {
        for (int i = 0; i < file.extension_count(); ++i) Check(*file.extension(i));
        for (int i = 0; i < file.message_type_count(); ++i) Walk(*file.message_type(i));
    }

    const std::vector<std::string>& Found() const { return found_; }

private:
    void Walk(const Descriptor& message) {
        for (int i = 0; i < message.extension_count(); ++i) Check(*message.extension(i));
        for (int i = 0; i < message.nested_type_count(); ++i) Walk(*message.nested_type(i));
    }

    void Check(const FieldDescriptor& extension) {
        const Descriptor& extended = *extension.containing_type();
        if (extended.file() != &file_)
            found_.push_back("the extension " + extension.name() + " of " + extended.full_name());
    }

    const FileDescriptor& file_;
    std::vector<std::string> found_;
};

/// Builds every file of the set, imports first as protoc writes them, and gives the one named `name`, or null.
const FileDescriptor* Build(DescriptorPool& pool, const FileDescriptorSet& set, const std::string& name) {
    const FileDescriptor* named = nullptr;
    for (const auto& file : set.file()) {
        const FileDescriptor* built = pool.BuildFile(file);
        if (built == nullptr) {
            std::cerr << file.name() << ": its descriptor can't be read\n";
            return nullptr;
        }
        if (file.name() == name) named = built;
    }
    if (named == nullptr) std::cerr << name << " is not in the descriptor set\n";
    return named;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: kavel-check-messages DESCRIPTORS FILE\n";
        return 2;
    }
    const std::string path = argv[1];
    const std::string name = argv[2];
    std::ifstream input(path, std::ios::binary);
    FileDescriptorSet set;
    if (!input || !set.ParseFromIstream(&input)) {
        std::cerr << path << ": not a descriptor set\n";
        return 2;
    }
    DescriptorPool pool;
    const FileDescriptor* file = Build(pool, set, name);
    if (file == nullptr) return 2;

    const ForeignExtensions foreign(*file);
    const std::vector<std::string>& refused = foreign.Found();
    if (refused.empty()) return 0;
    std::string named;
    for (const std::string& extension : refused) named += (named.empty() ? "" : ", ") + extension;
    std::cerr << name << " extends a message of another file, which a module can't hold: " << named
              << ". The protocol runtime keeps one table of extensions for the whole process, and ends the process "
                 "when a module that is loaded again, as a restart after an update loads it, adds the same extension "
                 "to the same message a second time. Only a message of "
              << name << " itself may be extended there; leave the others out of the file.\n";
    return 1;
}
