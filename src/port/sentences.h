// The catalogue of what the core and the browser side tell the student: every
// sentence in its English form, with %1, %2, ... where its facts go (said.h).
// The app says them in the student's language; a comment starting with //:
// just above a sentence is shown to its translators.
//
// Sentences are made whole here, never by joining pieces of English: a
// sentence that needs another inside it takes it as a fact.
#pragma once

#include "said.h"

namespace tidewren::sentences {

// ---- The course walk ----

// ---- Chrome and ChromeDriver ----

}  // namespace tidewren::sentences
