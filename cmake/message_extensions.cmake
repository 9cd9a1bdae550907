# Refuses FILE when it extends a message that another file declares, such as a custom option of
# google.protobuf.MessageOptions. The protocol runtime keeps one table of extensions for the whole process and ends the
# process when the same extension of the same message is added twice, which a module that is loaded again after an
# update would do: the extended message is not loaded again with it. A message of the file itself is loaded anew with
# every copy of the module, so extending that is sound.
#
# INPUT is the descriptor set that protoc wrote for FILE with its imports; FILE is its name there. INCLUDE, if set, is
# the folder of the runtime's own .proto files.
cmake_minimum_required(VERSION 3.25)

set(search "")
if(INCLUDE)
    set(search --proto_path=${INCLUDE})
endif()
execute_process(
    COMMAND ${PROTOC} ${search} --decode=google.protobuf.FileDescriptorSet google/protobuf/descriptor.proto
    INPUT_FILE ${INPUT}
    OUTPUT_VARIABLE text
    ERROR_VARIABLE error
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${FILE}: its descriptor set can't be read: ${error}")
endif()

# The text form puts each field on a line of its own and each message in a block: "key {" opens one, "}" closes it.
# Protoc writes a block's name before its nested blocks, and a file's package before its messages.
string(REPLACE ";" "\\;" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(blocks "")      # The keys of the open blocks, innermost last.
set(scopes "")      # The names of the open messages of FILE, outermost first.
set(declared "")    # Every message of FILE, by its full name.
set(extensions "")  # Every extension of FILE as name|extendee.
set(inside OFF)
foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^([^ :]+) {$")
        list(APPEND blocks ${CMAKE_MATCH_1})
        if(CMAKE_MATCH_1 STREQUAL "extension")
            set(extension_name "")
            set(extendee "")
        endif()
        continue()
    endif()
    list(LENGTH blocks depth)
    if(line STREQUAL "}")
        math(EXPR last "${depth} - 1")
        list(GET blocks ${last} closed)
        list(REMOVE_AT blocks ${last})
        if(inside AND closed MATCHES "^(message_type|nested_type)$")
            list(POP_BACK scopes)
        elseif(inside AND closed STREQUAL "extension")
            list(APPEND extensions "${extension_name}|${extendee}")
        elseif(closed STREQUAL "file")
            set(inside OFF)
        endif()
        continue()
    endif()
    if(depth EQUAL 0 OR NOT line MATCHES "^([a-z_]+): \"([^\"]*)\"$")
        continue()
    endif()
    set(key ${CMAKE_MATCH_1})
    set(value ${CMAKE_MATCH_2})
    list(GET blocks -1 block)
    if(block STREQUAL "file" AND key STREQUAL "name")
        set(inside OFF)
        if(value STREQUAL FILE)
            set(inside ON)
            set(package "")
        endif()
    elseif(NOT inside)
    elseif(block STREQUAL "file" AND key STREQUAL "package")
        set(package ".${value}")
    elseif(block MATCHES "^(message_type|nested_type)$" AND key STREQUAL "name")
        list(APPEND scopes ${value})
        list(JOIN scopes "." scope)
        list(APPEND declared "${package}.${scope}")
    elseif(block STREQUAL "extension" AND key STREQUAL "name")
        set(extension_name ${value})
    elseif(block STREQUAL "extension" AND key STREQUAL "extendee")
        set(extendee ${value})
    endif()
endforeach()

set(refused "")
foreach(extension IN LISTS extensions)
    string(REPLACE "|" ";" parts "${extension}")
    list(GET parts 0 extension_name)
    list(GET parts 1 extendee)
    if(NOT extendee IN_LIST declared)
        string(REGEX REPLACE "^\\." "" extendee "${extendee}")
        list(APPEND refused "the extension ${extension_name} of ${extendee}")
    endif()
endforeach()
if(refused)
    list(JOIN refused ", " refused)
    message(FATAL_ERROR
        "${FILE} extends a message of another file, which a module can't hold: ${refused}. The protocol runtime "
        "keeps one table of extensions for the whole process, and ends the process when a module that is loaded "
        "again, as a restart after an update loads it, adds the same extension to the same message a second time. "
        "Only a message of ${FILE} itself may be extended there; leave the others out of the file.")
endif()
