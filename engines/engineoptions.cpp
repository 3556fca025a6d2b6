#include "engines/engineoptions.h"

bool OptUSEnglish = false;
QString OptPersPronEng;
QString OptPersPronDut;
QString OptPersPronFra;
bool OptCheckSymbolsFra = false;
QString OptPersPronIta;
QString OptPersPronPor;
bool OptCheckSymbolsPor = false;
bool OptSameSingularPor = false;
bool OptSamePluralPor = false;
bool OptPretPerfPor = false;
bool OptMaisQuePerfPor = false;
QString OptPersPronSpa;
bool OptCheckSymbolsSpa = false;
