#pragma once
// The prefixes an engine takes off a verb to conjugate it after the verb
// behind them (French relire, Italian ricuocere, Spanish rehacer,
// Portuguese desconvir), as the engines keep them.
#include "language/languages.h"

#include <QStringList>

// The language's prefixes of compounds; empty where its engine keeps none
// (German and Dutch split theirs by the settings lists).
const QStringList& compoundPrefixes(TLanguage lang);

// Each engine's own: before a verb the engine conjugates as that verb
// (relire, emmuseler like museler); whose compounds follow their whole
// irregular base verb (ricuocere, riudire); whose verbs conjugate as their
// base (rehacer, sobrevestir); before vir (porvir, desconvir).
const QStringList& compoundPrefixesFra();
const QStringList& compoundPrefixesIta();
const QStringList& compoundPrefixesSpa();
const QStringList& compoundPrefixesPor();
