/*
 * Hands the raw input to the language config reader and drops the result.
 */
#include "framework/startup/shipped/language_tables.h"
#include "fuzz.h"

void Fuzz(std::string_view input) { Framework::DeserializeLanguageConfig(input); }
