#include "appcore/datacontroller.h"

#include "statistics/store/cardbox.h"
#include "appcore/changes.h"
#include "appcore/optionstore.h"
#include "appcore/program.h"
#include "appcore/regwriters.h"
#include "appcore/routines.h"
#include "appcore/settings.h"
#include "appcore/startup.h"
#include "statistics/store/statfile.h"
#include "appcore/trainingdata.h"
#include "appcore/trainingsession.h"
#include "appcore/trainingstate.h"
#include "appcore/verbset.h"
#include "engines/langmodule.h"
#include "language/conjresults.h"
#include "language/languages.h"
#include "platform/paths.h"

TDataController::TDataController(TDataControllerHooks hooks, TTrainingSession& session)
    : m_hooks(std::move(hooks)), m_session(session)
{
}

void TDataController::storeTrainingData()
{
    procStoreCardBox(m_session.CardBox);
    if (m_hooks.saveCounters) m_hooks.saveCounters(trainingLanguage());
}

FileResult TDataController::createVerbFile(const QString& fileName)
{
    const FileResult written = writeTextLines(fileName, newVerbFileTemplate());
    if (written.ok()) setVerbFilePath(fileName);
    return written;
}

bool TDataController::startNewVerbFile()
{
    procSaveVerbFileName();
    const bool recentChanged = procAddToMRUList(verbFilePath());
    procLoadVerbset(m_session.CardBox, m_session.Verbs, currentVerbset(), true);
    funcLoadStatistics(m_session.CardBox, m_session.Verbs, statFilePath(), trainingLanguage(), false, false);
    for (auto& l : m_session.Verbs.VerbLists) l.clear();
    for (auto& l : m_session.Verbs.VerbFlagLists) l.clear();
    m_session.Verbs.VerbRowCount = 0;
    m_session.Verbs.VerbCountByLanguage.fill(0);
    return recentChanged;
}

TVerbFileLoad TDataController::takeVerbFile(const QString& fileName)
{
    TVerbFileLoad load;
    if (!procLockFolderOf(fileName)) {
        load.heldByAnother = true;
        return load;
    }
    load.check = funcCheckVerbFile(fileName, &load.read);
    if (load.ok()) {
        setVerbFilePath(fileName);
        // What a save of this file cut short left next to it; the young
        // ones at the end of the run.
        removeStaleTempFilesOf(fileName);
        noteFileOfOurs(fileName);
    }
    return load;
}

TVerbFileLoad TDataController::loadVerbFile(const QString& fileName)
{
    TVerbFileLoad load = takeVerbFile(fileName);
    if (!load.ok()) return load;
    procSaveVerbFileName();
    load.recentChanged = procAddToMRUList(fileName);
    announceChange(TDataChange::VerbFile);
    return load;
}

TVerbFileLoad TDataController::loadDefaultVerbFile()
{
    const QString name = QStringLiteral("flexoro_verbs.ini");
    funcRestoreIniFile(name);
    return loadVerbFile(dataFilePath(name));
}

void TDataController::verbsImported()
{
    procLoadVerbset(m_session.CardBox, m_session.Verbs, currentVerbset(), false);
    for (TLanguage lang : AllLanguages) procLoadSettings(lang);
    announceChange(TDataChange::VerbFile);
}

void TDataController::selectVerbset(const QString& setName)
{
    // The card box of the set in use goes back to its file before the set
    // changes, as on every other path that changes the set.
    procStoreCardBox(m_session.CardBox);
    setCurrentVerbset(setName);
    procSaveVerbsetChoice(trainingLanguage(), setName);
    announceChange(TDataChange::VerbsetChoice);
}

TOptionsBefore TDataController::optionsBefore() const
{
    return {motherLanguage(), trainingLanguage(), currentVerbset(), trainingChoices().RegularFilter, trainingChoices().ReflexiveFilter};
}

void TDataController::applyOptions(const TOptionsBefore& before)
{
    procReadOptions(QStringLiteral("common"));
    for (TLanguage lang : AllLanguages) procReadOptions(OptionSections[lang]);
    const TLanguage lang = trainingLanguage();
    if (lang >= 0) {
        if (trainingLanguage() != before.training && m_hooks.saveCounters) m_hooks.saveCounters(before.training);
        procReadOptions(OptionSections[lang]);
        procInitTables(lang);
        if (m_hooks.setTrainingPassive) m_hooks.setTrainingPassive(trainingChoices().PassiveByLanguage[lang]);
        programState().CurrentVerbtable = programState().VerbtablePaths[lang];
    }
    if (motherLanguage() != before.mother || trainingLanguage() != before.training || currentVerbset() != before.verbset ||
        trainingChoices().RegularFilter != before.regularFilter || trainingChoices().ReflexiveFilter != before.reflexiveFilter) {
        if (currentVerbset() != before.verbset && m_hooks.clearCounters) m_hooks.clearCounters();
        procLoadVerbset(m_session.CardBox, m_session.Verbs, currentVerbset(), true);
        procRenewCardBox(m_session.CardBox, m_session.Verbs, true);
    }
    announceChange(TDataChange::Options);
}

int TDataController::beginCardBoxOptions()
{
    procStoreCardBox(m_session.CardBox);
    return cardBoxSettings().SelectionMode;
}

void TDataController::applyCardBoxOptions(int before)
{
    if (cardBoxSettings().SelectionMode == smUnsaved)
        changeCardBoxSettings([&](TCardBoxSettings& cbs) { cbs.SelectionMode = before; });
    else
        procApplyStatsMode(m_session.CardBox, m_session.Verbs, uint8_t(before));
    announceChange(TDataChange::Options);
}
