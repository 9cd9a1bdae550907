/*
 * Registers the two greeting messages under their full protobuf names.
 */
#include "engine/modules/declare.h"
#include "sample.pb.h"

KAVEL_MODULE("PBStruct", module) {
    module.Type<sample::Greeting>("sample.Greeting");
    module.Type<sample::GreetingReply>("sample.GreetingReply");
}
