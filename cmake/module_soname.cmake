# Writes to OUTPUT the linker option that names the module NAME after the content of the files INPUTS.
foreach(input IN LISTS INPUTS)
    file(SHA256 ${input} hash)
    string(APPEND hashes ${hash})
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING ${build} 0 16 build)
file(WRITE ${OUTPUT} "-soname=lib${NAME}-${build}.so\n")
