// Conjugation tables of English verbs, as a learner's grammar gives them, in
// British and American spelling, with the shipped settings file.
#include "tests/engines/test_english_support.h"

#include <map>

namespace {

// The simple forms and the non-finite forms of a verb; persons joined by "/".
struct SimpleForms {
    const char* verb;
    bool us;
    const char* present;
    const char* past;
    const char* pastParticiple;
    const char* presentParticiple;
    const char* imperative;
};

const SimpleForms simpleForms[] = {
    // regular verbs and their spelling rules
    {"work", false, "work/work/works/work/work/work", "worked/worked/worked/worked/worked/worked", "worked", "working", "work"},
    {"play", false, "play/play/plays/play/play/play", "played/played/played/played/played/played", "played", "playing", "play"},
    {"study", false, "study/study/studies/study/study/study", "studied/studied/studied/studied/studied/studied", "studied", "studying", "study"},
    {"cry", false, "cry/cry/cries/cry/cry/cry", "cried/cried/cried/cried/cried/cried", "cried", "crying", "cry"},
    {"watch", false, "watch/watch/watches/watch/watch/watch", "watched/watched/watched/watched/watched/watched", "watched", "watching", "watch"},
    {"fix", false, "fix/fix/fixes/fix/fix/fix", "fixed/fixed/fixed/fixed/fixed/fixed", "fixed", "fixing", "fix"},
    {"stop", false, "stop/stop/stops/stop/stop/stop", "stopped/stopped/stopped/stopped/stopped/stopped", "stopped", "stopping", "stop"},
    {"admit", false, "admit/admit/admits/admit/admit/admit", "admitted/admitted/admitted/admitted/admitted/admitted", "admitted", "admitting", "admit"},
    {"visit", false, "visit/visit/visits/visit/visit/visit", "visited/visited/visited/visited/visited/visited", "visited", "visiting", "visit"},
    {"travel", false, "travel/travel/travels/travel/travel/travel", "travelled/travelled/travelled/travelled/travelled/travelled", "travelled", "travelling", "travel"},
    {"travel", true, "travel/travel/travels/travel/travel/travel", "traveled/traveled/traveled/traveled/traveled/traveled", "traveled", "traveling", "travel"},
    {"control", true, "control/control/controls/control/control/control", "controlled/controlled/controlled/controlled/controlled/controlled", "controlled", "controlling", "control"},
    {"dial", false, "dial/dial/dials/dial/dial/dial", "dialled/dialled/dialled/dialled/dialled/dialled", "dialled", "dialling", "dial"},
    {"dial", true, "dial/dial/dials/dial/dial/dial", "dialed/dialed/dialed/dialed/dialed/dialed", "dialed", "dialing", "dial"},
    {"quit", false, "quit/quit/quits/quit/quit/quit", "quit/quit/quit/quit/quit/quit", "quit", "quitting", "quit"},
    {"quiz", false, "quiz/quiz/quizzes/quiz/quiz/quiz", "quizzed/quizzed/quizzed/quizzed/quizzed/quizzed", "quizzed", "quizzing", "quiz"},
    {"picnic", false, "picnic/picnic/picnics/picnic/picnic/picnic", "picnicked/picnicked/picnicked/picnicked/picnicked/picnicked", "picnicked", "picnicking", "picnic"},
    {"die", false, "die/die/dies/die/die/die", "died/died/died/died/died/died", "died", "dying", "die"},
    {"dye", false, "dye/dye/dyes/dye/dye/dye", "dyed/dyed/dyed/dyed/dyed/dyed", "dyed", "dyeing", "dye"},
    {"agree", false, "agree/agree/agrees/agree/agree/agree", "agreed/agreed/agreed/agreed/agreed/agreed", "agreed", "agreeing", "agree"},
    {"echo", false, "echo/echo/echoes/echo/echo/echo", "echoed/echoed/echoed/echoed/echoed/echoed", "echoed", "echoing", "echo"},
    {"video", false, "video/video/videos/video/video/video", "videoed/videoed/videoed/videoed/videoed/videoed", "videoed", "videoing", "video"},
    {"realise", false, "realise/realise/realises/realise/realise/realise", "realised/realised/realised/realised/realised/realised", "realised", "realising", "realise"},
    {"realise", true, "realize/realize/realizes/realize/realize/realize", "realized/realized/realized/realized/realized/realized", "realized", "realizing", "realize"},
    {"advertise", true, "advertise/advertise/advertises/advertise/advertise/advertise", "advertised/advertised/advertised/advertised/advertised/advertised", "advertised", "advertising", "advertise"},
    {"promise", true, "promise/promise/promises/promise/promise/promise", "promised/promised/promised/promised/promised/promised", "promised", "promising", "promise"},
    // words the spelling rules alone would get wrong
    {"stomach", false, "stomach/stomach/stomachs/stomach/stomach/stomach", "stomached/stomached/stomached/stomached/stomached/stomached", "stomached", "stomaching", "stomach"},
    {"solo", false, "solo/solo/solos/solo/solo/solo", "soloed/soloed/soloed/soloed/soloed/soloed", "soloed", "soloing", "solo"},
    {"singe", false, "singe/singe/singes/singe/singe/singe", "singed/singed/singed/singed/singed/singed", "singed", "singeing", "singe"},
    {"binge", true, "binge/binge/binges/binge/binge/binge", "binged/binged/binged/binged/binged/binged", "binged", "bingeing, binging", "binge"},
    {"age", false, "age/age/ages/age/age/age", "aged/aged/aged/aged/aged/aged", "aged", "ageing, aging", "age"},
    {"age", true, "age/age/ages/age/age/age", "aged/aged/aged/aged/aged/aged", "aged", "aging", "age"},
    {"sortie", false, "sortie/sortie/sorties/sortie/sortie/sortie", "sortied/sortied/sortied/sortied/sortied/sortied", "sortied", "sortieing", "sortie"},
    {"parallel", false, "parallel/parallel/parallels/parallel/parallel/parallel", "paralleled/paralleled/paralleled/paralleled/paralleled/paralleled", "paralleled", "paralleling", "parallel"},
    {"bivouac", false, "bivouac/bivouac/bivouacs/bivouac/bivouac/bivouac", "bivouacked/bivouacked/bivouacked/bivouacked/bivouacked/bivouacked", "bivouacked", "bivouacking", "bivouac"},
    {"debug", false, "debug/debug/debugs/debug/debug/debug", "debugged/debugged/debugged/debugged/debugged/debugged", "debugged", "debugging", "debug"},
    {"corral", true, "corral/corral/corrals/corral/corral/corral", "corralled/corralled/corralled/corralled/corralled/corralled", "corralled", "corralling", "corral"},
    {"analyse", true, "analyze/analyze/analyzes/analyze/analyze/analyze", "analyzed/analyzed/analyzed/analyzed/analyzed/analyzed", "analyzed", "analyzing", "analyze"},
    // irregular verbs
    {"be", false, "am/are/is/are/are/are", "was/were/was/were/were/were", "been", "being", "be"},
    {"have", false, "have/have/has/have/have/have", "had/had/had/had/had/had", "had", "having", "have"},
    {"do", false, "do/do/does/do/do/do", "did/did/did/did/did/did", "done", "doing", "do"},
    {"go", false, "go/go/goes/go/go/go", "went/went/went/went/went/went", "gone", "going", "go"},
    {"get", false, "get/get/gets/get/get/get", "got/got/got/got/got/got", "got", "getting", "get"},
    {"get", true, "get/get/gets/get/get/get", "got/got/got/got/got/got", "gotten, got", "getting", "get"},
    {"make", false, "make/make/makes/make/make/make", "made/made/made/made/made/made", "made", "making", "make"},
    {"take", false, "take/take/takes/take/take/take", "took/took/took/took/took/took", "taken", "taking", "take"},
    {"put", false, "put/put/puts/put/put/put", "put/put/put/put/put/put", "put", "putting", "put"},
    {"cut", false, "cut/cut/cuts/cut/cut/cut", "cut/cut/cut/cut/cut/cut", "cut", "cutting", "cut"},
    {"read", false, "read/read/reads/read/read/read", "read/read/read/read/read/read", "read", "reading", "read"},
    {"lie", false, "lie/lie/lies/lie/lie/lie", "lay/lay/lay/lay/lay/lay", "lain", "lying", "lie"},
    {"see", false, "see/see/sees/see/see/see", "saw/saw/saw/saw/saw/saw", "seen", "seeing", "see"},
    {"begin", false, "begin/begin/begins/begin/begin/begin", "began/began/began/began/began/began", "begun", "beginning", "begin"},
    {"learn", false, "learn/learn/learns/learn/learn/learn",
     "learnt, learned/learnt, learned/learnt, learned/learnt, learned/learnt, learned/learnt, learned", "learnt, learned",
     "learning", "learn"},
    {"learn", true, "learn/learn/learns/learn/learn/learn", "learned/learned/learned/learned/learned/learned", "learned", "learning", "learn"},
    {"offset", false, "offset/offset/offsets/offset/offset/offset", "offset/offset/offset/offset/offset/offset", "offset", "offsetting", "offset"},
    {"overwrite", false, "overwrite/overwrite/overwrites/overwrite/overwrite/overwrite", "overwrote/overwrote/overwrote/overwrote/overwrote/overwrote", "overwritten", "overwriting", "overwrite"},
    {"shoe", false, "shoe/shoe/shoes/shoe/shoe/shoe", "shod, shoed/shod, shoed/shod, shoed/shod, shoed/shod, shoed/shod, shoed", "shod, shoed", "shoeing", "shoe"},
    {"dive", true, "dive/dive/dives/dive/dive/dive", "dove, dived/dove, dived/dove, dived/dove, dived/dove, dived/dove, dived", "dived", "diving", "dive"},
    // modal verbs
    {"can", false, "can, am able to/can, are able to/can, is able to/can, are able to/can, are able to/can, are able to",
     "could, was able to/could, were able to/could, was able to/could, were able to/could, were able to/could, were able to",
     "been able to", "being able to", "-"},
    {"must", false, "must/must/must/must/must/must", "had to/had to/had to/had to/had to/had to", "had to", "having to", "-"},
    {"may", false, "may/may/may/may/may/may", "might/might/might/might/might/might", "-", "-", "-"},
    {"shall", false, "shall/shall/shall/shall/shall/shall", "should/should/should/should/should/should", "-", "-", "-"},
    {"will", false, "will/will/will/will/will/will", "would/would/would/would/would/would", "-", "-", "-"},
    {"ought to", false, "ought to/ought to/ought to/ought to/ought to/ought to", "-/-/-/-/-/-", "-", "-", "-"},
    // phrasal verbs, complements and reflexive verbs
    {"to give up", false, "give up/give up/gives up/give up/give up/give up", "gave up/gave up/gave up/gave up/gave up/gave up", "given up", "giving up", "give up"},
    {"look after", false, "look after/look after/looks after/look after/look after/look after",
     "looked after/looked after/looked after/looked after/looked after/looked after", "looked after", "looking after", "look after"},
    {"be hungry", false, "am hungry/are hungry/is hungry/are hungry/are hungry/are hungry",
     "was hungry/were hungry/was hungry/were hungry/were hungry/were hungry", "been hungry", "being hungry", "-"},
    {"watch TV", false, "watch TV/watch TV/watches TV/watch TV/watch TV/watch TV",
     "watched TV/watched TV/watched TV/watched TV/watched TV/watched TV", "watched TV", "watching TV", "watch TV"},
    {"wash oneself", false, "wash myself/wash yourself/washes himself/wash ourselves/wash yourselves/wash themselves",
     "washed myself/washed yourself/washed himself/washed ourselves/washed yourselves/washed themselves", "washed oneself",
     "washing oneself", "wash yourself"},
};

} // namespace

TEST_F(EnglishEngineTest, SimpleAndNonFiniteForms)
{
    for (const SimpleForms& c : simpleForms) {
        SCOPED_TRACE(std::string(c.verb) + (c.us ? " (US)" : " (GB)"));
        setSwitch("USEnglish", c.us);
        ASSERT_TRUE(conjugate(c.verb));
        EXPECT_EQ(row(0, 0), c.present);
        EXPECT_EQ(row(0, 1), c.past);
        EXPECT_EQ(u8(engine->form(3, 1, 0)), c.pastParticiple);
        EXPECT_EQ(u8(engine->form(3, 0, 0)), c.presentParticiple);
        EXPECT_EQ(u8(engine->form(4, 0, 3)), c.presentParticiple);
        // (A reflexive verb orders "we" and several people with their own
        // pronoun: the reflexive rows' own test.) "we" is ordered with let's.
        const std::string imperative(c.imperative);
        for (int p = 0; p < PersonCount; ++p)
            if (p < 3 || !result().reflexive) {
                EXPECT_EQ(u8(engine->form(5, 0, p)), p == 3 && imperative != "-" ? "let's " + imperative : imperative);
            }
    }
    EXPECT_EQ(boxes.count(), 0);
}

// Every tense of a regular and an irregular verb, and of the verbs that lack
// some of them.
TEST_F(EnglishEngineTest, EveryTense)
{
    struct Tense {
        TMode mode;
        TTense tense;
        const char* travel;   // British
        const char* go;
        const char* can;
        const char* must;     // may, shall and will alike; must where it has no have to
        const char* know;
    };
    const Tense tenses[] = {
        {0, 2, "will travel/will travel/will travel/will travel/will travel/will travel",
         "will go/will go/will go/will go/will go/will go",
         "will be able to/will be able to/will be able to/will be able to/will be able to/will be able to",
         "-/-/-/-/-/-", "will know/will know/will know/will know/will know/will know"},
        {0, 4, "have travelled/have travelled/has travelled/have travelled/have travelled/have travelled",
         "have gone/have gone/has gone/have gone/have gone/have gone",
         "have been able to/have been able to/has been able to/have been able to/have been able to/have been able to",
         "-/-/-/-/-/-", "have known/have known/has known/have known/have known/have known"},
        {0, 5, "had travelled/had travelled/had travelled/had travelled/had travelled/had travelled",
         "had gone/had gone/had gone/had gone/had gone/had gone",
         "had been able to/had been able to/had been able to/had been able to/had been able to/had been able to",
         "-/-/-/-/-/-", "had known/had known/had known/had known/had known/had known"},
        {0, 6, "will have travelled/will have travelled/will have travelled/will have travelled/will have travelled/will have travelled",
         "will have gone/will have gone/will have gone/will have gone/will have gone/will have gone",
         "will have been able to/will have been able to/will have been able to/will have been able to/will have been able to/will have been able to",
         "-/-/-/-/-/-", "will have known/will have known/will have known/will have known/will have known/will have known"},
        {2, 0, "would travel/would travel/would travel/would travel/would travel/would travel",
         "would go/would go/would go/would go/would go/would go",
         "would be able to/would be able to/would be able to/would be able to/would be able to/would be able to",
         "-/-/-/-/-/-", "would know/would know/would know/would know/would know/would know"},
        {2, 1, "would have travelled/would have travelled/would have travelled/would have travelled/would have travelled/would have travelled",
         "would have gone/would have gone/would have gone/would have gone/would have gone/would have gone",
         "would have been able to/would have been able to/would have been able to/would have been able to/would have been able to/would have been able to",
         "-/-/-/-/-/-", "would have known/would have known/would have known/would have known/would have known/would have known"},
        {2, 2, "would be travelling/would be travelling/would be travelling/would be travelling/would be travelling/would be travelling",
         "would be going/would be going/would be going/would be going/would be going/would be going", "-/-/-/-/-/-",
         "-/-/-/-/-/-", "-/-/-/-/-/-"},
        {2, 3, "would have been travelling/would have been travelling/would have been travelling/would have been travelling/would have been travelling/would have been travelling",
         "would have been going/would have been going/would have been going/would have been going/would have been going/would have been going",
         "-/-/-/-/-/-", "-/-/-/-/-/-", "-/-/-/-/-/-"},
        {6, 0, "am travelling/are travelling/is travelling/are travelling/are travelling/are travelling",
         "am going/are going/is going/are going/are going/are going", "-/-/-/-/-/-", "-/-/-/-/-/-", "-/-/-/-/-/-"},
        {6, 1, "was travelling/were travelling/was travelling/were travelling/were travelling/were travelling",
         "was going/were going/was going/were going/were going/were going", "-/-/-/-/-/-", "-/-/-/-/-/-", "-/-/-/-/-/-"},
        {6, 2, "will be travelling/will be travelling/will be travelling/will be travelling/will be travelling/will be travelling",
         "will be going/will be going/will be going/will be going/will be going/will be going", "-/-/-/-/-/-",
         "-/-/-/-/-/-", "-/-/-/-/-/-"},
        {6, 4, "have been travelling/have been travelling/has been travelling/have been travelling/have been travelling/have been travelling",
         "have been going/have been going/has been going/have been going/have been going/have been going",
         "-/-/-/-/-/-", "-/-/-/-/-/-", "-/-/-/-/-/-"},
        {6, 5, "had been travelling/had been travelling/had been travelling/had been travelling/had been travelling/had been travelling",
         "had been going/had been going/had been going/had been going/had been going/had been going", "-/-/-/-/-/-",
         "-/-/-/-/-/-", "-/-/-/-/-/-"},
        {6, 6, "will have been travelling/will have been travelling/will have been travelling/will have been travelling/will have been travelling/will have been travelling",
         "will have been going/will have been going/will have been going/will have been going/will have been going/will have been going",
         "-/-/-/-/-/-", "-/-/-/-/-/-", "-/-/-/-/-/-"},
    };
    // must takes the tenses it lacks from have to, as can from be able to.
    const std::map<std::pair<int, int>, const char*> mustFromHaveTo = {
        {{0, 2}, "will have to/will have to/will have to/will have to/will have to/will have to"},
        {{0, 4}, "have had to/have had to/has had to/have had to/have had to/have had to"},
        {{0, 5}, "had had to/had had to/had had to/had had to/had had to/had had to"},
        {{0, 6}, "will have had to/will have had to/will have had to/will have had to/will have had to/will have had to"},
        {{2, 0}, "would have to/would have to/would have to/would have to/would have to/would have to"},
        {{2, 1}, "would have had to/would have had to/would have had to/would have had to/would have had to/would have had to"}};
    for (const char* verb : {"travel", "go", "can", "must", "may", "shall", "will", "know"}) {
        ASSERT_TRUE(conjugate(verb)) << verb;
        for (const Tense& t : tenses) {
            const std::string v = verb;
            const auto haveTo = mustFromHaveTo.find({t.mode, t.tense});
            const char* expected = v == "travel" ? t.travel : v == "go" ? t.go : v == "can" ? t.can : v == "know" ? t.know
                                   : v == "must" && haveTo != mustFromHaveTo.end() ? haveTo->second : t.must;
            EXPECT_EQ(row(t.mode, t.tense), expected) << verb << " " << t.mode << "," << t.tense;
        }
    }
}

TEST_F(EnglishEngineTest, ReflexiveAndComplementFollowEveryForm)
{
    ASSERT_TRUE(conjugate("wash oneself", false));
    EXPECT_EQ(row(0, 4), "have washed myself/have washed yourself/has washed herself/have washed ourselves/"
                         "have washed yourselves/have washed themselves");
    EXPECT_EQ(row(6, 0), "am washing myself/are washing yourself/is washing herself/are washing ourselves/"
                         "are washing yourselves/are washing themselves");
    EXPECT_TRUE(result().reflexive);
    EXPECT_EQ(u8(result().patternKey), "wash");

    ASSERT_TRUE(conjugate("take part"));
    EXPECT_EQ(row(0, 4), "have taken part/have taken part/has taken part/have taken part/have taken part/have taken part");
    EXPECT_EQ(row(2, 3), "would have been taking part/would have been taking part/would have been taking part/"
                         "would have been taking part/would have been taking part/would have been taking part");
    EXPECT_EQ(u8(english().complement()), "part");
    EXPECT_EQ(u8(result().patternKey), "take");

    // Two accepted forms are written out whole, the complement after each.
    ASSERT_TRUE(conjugate("learn by heart"));
    EXPECT_EQ(u8(engine->form(0, 6, 2)), "will have learnt by heart, will have learned by heart");
    EXPECT_EQ(u8(engine->form(0, 1, 0)), "learnt by heart, learned by heart");
    EXPECT_EQ(u8(result().forms[slFuture2Eng][2]), "will have learnt / learned by heart");
}

// be with a complement has a continuous only with an adjective of behaviour
// and with born, the passive of an event; never a perfect continuous.
TEST_F(EnglishEngineTest, ContinuousOfBeWithAComplement)
{
    const std::string none = "-/-/-/-/-/-";
    struct Case {
        const char* verb;
        const char* present;     // present continuous
        const char* conditional; // conditional continuous
    };
    const Case cases[] = {
        {"be born", "am being born/are being born/is being born/are being born/are being born/are being born",
         "would be being born/would be being born/would be being born/would be being born/would be being born/would be being born"},
        {"be silly", "am being silly/are being silly/is being silly/are being silly/are being silly/are being silly",
         "would be being silly/would be being silly/would be being silly/would be being silly/would be being silly/would be being silly"},
        {"be hungry", nullptr, nullptr},
        {"be called", nullptr, nullptr},
        {"be located", nullptr, nullptr},
        {"be worth", nullptr, nullptr},
        {"be surprised", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_TRUE(conjugate(c.verb));
        EXPECT_EQ(row(6, 0), c.present ? c.present : none);
        EXPECT_EQ(row(2, 2), c.conditional ? c.conditional : none);
        for (int tense : {4, 5, 6}) EXPECT_EQ(row(6, tense), none) << tense;
        EXPECT_EQ(row(2, 3), none);
    }
    ASSERT_TRUE(conjugate("be born"));
    EXPECT_EQ(u8(engine->form(6, 1, 3)), "were being born");
    EXPECT_EQ(u8(engine->form(6, 2, 0)), "will be being born");
    // Nobody chooses to be born: still no imperative.
    EXPECT_EQ(u8(engine->form(5, 0, 1)), "-");
}

TEST_F(EnglishEngineTest, PassiveForms)
{
    buildPassive = true;
    ASSERT_TRUE(conjugate("write"));
    EXPECT_TRUE(buildPassive);
    EXPECT_EQ(row(0, 0), "am written/are written/is written/are written/are written/are written");
    EXPECT_EQ(row(0, 1), "was written/were written/was written/were written/were written/were written");
    EXPECT_EQ(row(0, 2), "will be written/will be written/will be written/will be written/will be written/will be written");
    EXPECT_EQ(row(0, 4), "have been written/have been written/has been written/have been written/have been written/have been written");
    EXPECT_EQ(u8(engine->form(0, 5, 0)), "had been written");
    EXPECT_EQ(u8(engine->form(0, 6, 0)), "will have been written");
    EXPECT_EQ(u8(engine->form(2, 0, 0)), "would be written");
    EXPECT_EQ(u8(engine->form(2, 1, 0)), "would have been written");
    EXPECT_EQ(u8(engine->form(6, 0, 2)), "is being written");
    EXPECT_EQ(u8(engine->form(3, 0, 0)), "being written");
    EXPECT_EQ(u8(engine->form(5, 0, 0)), "be written");
    EXPECT_FALSE(result().irregularMarks[0][2]);
    EXPECT_FALSE(result().irregularMarks[1][0]);
    EXPECT_EQ(u8(result().principalParts[1]), "wrote");

    // Verbs without a past participle, and be, keep their active forms.
    for (const char* verb : {"be", "may", "will"}) {
        ASSERT_TRUE(conjugate(verb)) << verb;
        EXPECT_EQ(u8(engine->form(0, 0, 2)), verb == std::string("be") ? "is" : verb);
        EXPECT_TRUE(buildPassive);
    }
    EXPECT_EQ(boxes.count(), 0);
}
