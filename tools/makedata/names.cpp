// Leader surnames (names/ldrNN.dat, 100 per nation) built from syllables of each nation's
// language, and rank names (ranks/rnkNN.dat, 11 per nation) in each army's own words.
#include "makedata.h"
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

struct Language {
    const char* starts;  // '|'-separated syllables
    const char* middles; // may be empty
    const char* ends;
};

enum LanguageId {
    L_GERMAN,
    L_ARABIC,
    L_POLISH,
    L_HEBREW,
    L_JAPANESE,
    L_FRENCH,
    L_ENGLISH,
    L_PERSIAN,
    L_RUSSIAN,
    L_CHINESE,
    L_HINDI,
    L_KOREAN,
    L_VIETNAMESE,
    L_URDU,
    L_DUTCH,
    L_NORDIC,
    L_GREEK,
    L_TURKISH,
    L_SPANISH,
    L_ITALIAN,
    L_CZECH,
    L_HUNGARIAN,
    L_ROMANIAN,
    L_SLAVIC,
    L_PORTUGUESE,
    L_AFRIKAANS,
    L_THAI,
    L_ALBANIAN,
    L_KHMER,
    L_WESTAFRICAN,
    L_ETHIOPIAN,
    L_FINNISH,
    L_SWAHILI,
    L_CAUCASIAN,
    L_MALAY,
    L_SHONA,
    L_SOMALI,
    L_UKRAINIAN,
    L_BULGARIAN,
    L_COUNT
};

const Language kLanguages[L_COUNT] = {
    {"Ba|Be|Bra|Dre|Eis|Fa|Fri|Ga|Gro|Ha|Hei|Ho|Kau|Ke|Kle|Kro|La|Lie|Mei|Mo|Ne|Ro|Sa|Schae|Schi|Schu|Stei|"
     "Tho|Wa|We|Wie|Zie",
     "ber|den|gel|hof|ling|mer|ner|sen|ter|",
     "bach|berg|dorf|feld|hardt|hofer|kamp|lein|mann|meier|ner|rich|ser|stein|ter|wald|weg"},
    {"Ab|Al|Ash|Bak|Fa|Gha|Ha|Ja|Kha|Ma|Mu|Na|Qa|Ra|Sa|Sha|Ta|Wa|Ya|Za", "bi|da|ha|li|ma|ri|sa|",
     "dan|di|far|hadi|hid|ib|im|jar|lil|mad|mi|nawi|rif|rani|shid|shi|tar|wi|yad|zid"},
    {"Bo|Cho|Dab|Gor|Ja|Ka|Ko|Kra|Le|Ma|No|Pa|Pio|Ro|Sko|Sta|Szy|Wi|Wo|Za|Zie", "ko|le|li|mi|ra|ro|",
     "cki|czak|dek|ski|lak|nik|siak|wicz|wski|zak|czyk|ra|szek"},
    {"Ash|Av|Bar|Ben|Dor|Eli|Gol|Ha|Kat|Lev|Mi|Na|Or|Pe|Ra|Sha|Ta|Ya|Zo", "da|di|ha|ma|ri|",
     "an|el|ezer|i|iel|kin|lan|man|mor|on|or|ov|sky|tal|vi"},
    {"A|Fu|Go|Ha|I|Ka|Ki|Ko|Ma|Mi|Mo|Na|Ni|O|Sa|Shi|Su|Ta|To|Ya|Yo", "ka|mi|ra|sa|shi|ta|",
     "bayashi|da|gawa|hara|ki|kubo|mori|moto|mura|naka|no|oka|saki|ta|uchi|yama|zaki"},
    {"Ber|Bou|Cha|Da|Du|Fa|Gau|Gi|La|Le|Ma|Mo|Pe|Ri|Ro|Tho|Va", "li|ma|ne|ri|",
     "ard|bert|chard|det|gnon|lais|lier|mont|nier|rand|reau|ret|rin|ssier|vet|zet"},
    {"Ash|Brad|Car|Craw|Dal|Ed|Fair|Hal|Hart|Kem|Lang|Mar|Mor|Nor|Pen|Ram|Shel|Stan|Thorn|Wal|Whit", "",
     "by|combe|den|field|ford|ham|ley|more|ridge|ton|ward|well|wick|wood|worth|ston"},
    {"Ab|Ba|Da|Fa|Gha|Ho|Ja|Ka|Kho|Ma|Mo|Na|Pa|Ra|Sa|Sha|Ta|Za", "ba|da|ha|ma|ri|",
     "bi|di|gar|hi|mi|nia|pour|ri|si|vand|vi|zadeh|zi"},
    {"Be|Bo|De|Fe|Go|Iva|Ka|Ko|Le|Mi|No|Pa|Po|Ro|Se|So|Va|Vo|Ze", "li|lo|ni|ro|ti|",
     "chenko|din|kin|kov|lev|nin|nov|rin|sov|tov|vich|yev|zov"},
    {"Bai|Chen|Deng|Fang|Gao|Guo|Han|He|Hu|Huang|Jiang|Li|Lin|Liu|Luo|Ma|Shen|Song|Sun|Tang|Wang|Wu|Xu|Yang|"
     "Zhang|Zhao|Zhou|Zhu",
     "", ""},
    {"A|Ba|Bha|Cha|De|Ga|Ja|Ka|Kha|Ma|Na|Pa|Ra|Sa|Sha|Ta|Va|Ya", "dh|gh|nd|r|sh|th|",
     "an|ar|ari|deo|gal|kar|kumar|nath|pal|rao|sen|singh|ta|tri|vedi|wal"},
    {"Ahn|Bae|Cha|Cho|Choi|Chung|Han|Hong|Hwang|Jang|Jeon|Jung|Kang|Kim|Ko|Kwon|Lee|Lim|Moon|Nam|Oh|Park|Ryu|"
     "Seo|Shin|Song|Yang|Yoon|Yu",
     "", ""},
    {"Bui|Cao|Dang|Dinh|Do|Doan|Duong|Ha|Ho|Hoang|Huynh|La|Lam|Le|Luong|Ly|Mai|Ngo|Nguyen|Pham|Phan|Ta|Thai|"
     "Tran|Trinh|Truong|Vo|Vu",
     "", ""},
    {"Ab|Af|Ah|Ak|Ba|Cha|Fa|Ha|Ja|Kha|Ma|Mi|Na|Qa|Ra|Sa|Sha|Ta|Za", "ba|da|ma|ri|",
     "bar|di|dri|har|har|id|kar|lik|mani|med|ni|ood|shi|ud|war|zai"},
    {"Ba|Bo|De|Dij|Ha|Ja|Ke|Kui|Maa|Mol|Pie|Ro|Smi|Van|Ver|Vis|Wil", "ke|ler|ma|ren|",
     "dijk|en|gen|hout|inga|kamp|ker|man|mans|meer|sen|stra|ter|veld"},
    {"Ber|Bjo|Dahl|Eng|Fos|Hal|Hau|Jo|Lar|Lund|Ny|Ol|Pe|Sand|Sol|Strand|Tor|Vik", "",
     "berg|by|dal|gaard|holm|lie|lund|mo|nes|rud|sen|stad|strom|vik"},
    {"Ale|Anto|Dimi|Geor|Kara|Kon|Kosta|Mano|Niko|Papa|Pete|Sta|Vasi|Zacha", "do|ka|la|li|ni|po|",
     "akis|akos|atos|idis|iou|opoulos|os|oulis|as"},
    {"Ak|Al|Ars|Ay|Bal|Bay|Cel|Dem|Er|Gul|Kar|Kay|Koc|Oz|Sa|Sen|Tas|Tur|Yil|Yu", "",
     "can|dag|demir|dogan|er|gun|han|kaya|oglu|ok|soy|tas|tekin|turk|yildiz|yurt"},
    {"Al|Ba|Ca|Da|Es|Fer|Gal|Gon|Her|Lo|Ma|Mo|Na|Or|Pe|Ra|Ro|San|Tor|Va", "la|li|me|ri|",
     "ado|ales|ara|cia|do|ero|ez|ido|illa|ino|ivar|ondo|oz|uez"},
    {"Bar|Bel|Ca|Co|De|Fer|Gal|Lo|Ma|Mo|Pe|Ri|Ro|Sal|Ta|Vi", "la|li|ne|ri|",
     "cci|elli|etti|ini|one|oni|ucci|ato|esi|ardi|ello|ino"},
    {"Be|Cer|Dvo|Hor|Ja|Ko|Kra|Ma|No|Po|Pro|Svo|Ve|Zel", "li|ro|vo|",
     "cek|chal|da|ek|ik|ny|rak|sek|tek|ak|ova"},
    {"Ba|Bo|Cso|Far|Ho|Ke|Ko|Lu|Mol|Na|Sza|To|Var|Zo", "la|ro|",
     "csi|di|gyi|kas|kos|las|lai|nar|nyi|szi|tai|thy"},
    {"Ba|Co|Dum|Ghe|Io|Lu|Ma|Mo|Pa|Po|Ra|Sta|Tu|Vo", "ne|ri|", "an|anu|ea|escu|iu|oiu|u|ovici|aru"},
    {"Ba|Bo|Dra|Go|Jo|Ko|Ma|Mi|Ni|Pe|Ra|Sta|Vu|Zi", "ko|li|ro|", "dic|ic|ijevic|kovic|lic|nic|ovic|sic|vic"},
    {"Al|Bar|Ca|Cos|Fe|Gon|Li|Ma|Mo|Pe|Pin|Ri|Ro|Sou|Tei|Va", "la|ri|",
     "eira|eiro|es|ho|ira|o|ques|tos|aes|ado"},
    {"Bo|Coe|De|Du|Fou|Jou|Kru|Le|Mal|Nau|Pre|Roo|Strey|Ven|Vil", "",
     "bert|der|dt|ger|jan|joen|man|mann|ner|rie|ster|tzee|wyk|zyl"},
    {"Bun|Cha|Kaew|Kit|Mon|Pra|Rat|Sak|Som|Suk|Tha|Won", "cha|pha|sa|",
     "chai|kul|pong|sak|sri|thep|wong|yut"},
    {"Ba|Dal|Do|Ga|Hox|Ko|Le|Ma|Pre|Sha|Ta|Za", "li|ra|", "ha|i|ja|ku|llari|ni|ri|shi|ta"},
    {"Chan|Chea|Heng|Hun|Keo|Kim|Ly|Mao|Meas|Nhem|Ouk|Pech|Sam|Sok|Suon|Tep|Un", "", ""},
    {"A|Ade|Bab|Chi|Eze|Ibe|Ige|Na|Nwa|Oba|Oke|Olu|Oye|Uche|Yu", "ba|de|la|mi|",
     "bi|chukwu|dele|du|ji|kun|lade|nna|ola|wale|ye"},
    {"Abe|Ale|Ber|Deb|Ge|Hai|Kas|Mek|Neg|Ter|Tes|Wol|Yoh|Ama|Gir|Tad|Zew", "ge|la|ma|",
     "bebe|fa|le|lu|mariam|ssa|sse|tu|we|ye"},
    {"Hei|Jo|Kar|Ko|Lai|Le|Mak|Nie|Ron|Salo|Vir|Vuo", "ki|la|", "la|lainen|nen|sto|talo|tanen|vaara|inen"},
    {"Ba|Chi|Ki|Ma|Mbu|Mwa|Nja|Nya|Oti|Wa", "ka|ma|", "ngi|nga|nje|mbo|ru|ti|tu|we"},
    {"Ali|Bas|Dud|Ga|Kha|Ma|Sa|Tsa|Um|Za", "ma|ra|", "ayev|dov|ev|gov|ov|shvili|dze|iev"},
    {"Ab|Ah|Az|Ha|Is|Ja|Ma|Mo|Ra|Su|Ya", "ha|ri|", "din|man|mat|nto|rso|wan|yah|yanto|di"},
    {"Chi|Gu|Ma|Mu|Mo|Ngu|Nya|Shu|Tsva|Zvo", "nga|wa|", "dza|mbo|nda|nga|ngai|rai|zi"},
    {"Ab|Ah|Ali|Far|Ha|Ja|Mo|Nur|Sha|War|Ga|Is|Ro|Du", "ba|di|ma|",
     "dirahman|din|ow|sane|shi|sow|ule|yare|ar|le|dle"},
    {"Bo|Hry|Ko|Kra|Lys|Moro|Pe|Savy|Shev|Tka", "ch|lo|", "chenko|chuk|enko|iuk|ko|nyk|uk"},
    {"Bo|Dimi|Georg|Iva|Ko|Na|Pe|Stoy|Todo|Vel|Zla|Hri|Mar|Ni|Rad|Ange|Bla|Dra", "la|ne|ri|",
     "anov|chev|ev|ov|ski|ilov|enov|arov|achev"},
};

// Language of each nation code (0..99); 94..99 have no nation and use English names.
const unsigned char kNationLanguage[100] = {
    L_GERMAN,     L_ARABIC,     L_POLISH,  L_ARABIC,  L_HEBREW,    L_JAPANESE,    L_FRENCH,    L_ENGLISH,
    L_ARABIC,     L_ARABIC,     L_PERSIAN, L_RUSSIAN, L_ENGLISH,   L_ENGLISH,     L_CHINESE,   L_ENGLISH,
    L_ARABIC,     L_ARABIC,     L_HINDI,   L_KOREAN,  L_KOREAN,    L_CHINESE,     L_PERSIAN,   L_VIETNAMESE,
    L_VIETNAMESE, L_URDU,       L_PERSIAN, L_DUTCH,   L_DUTCH,     L_NORDIC,      L_ENGLISH,   L_GREEK,
    L_TURKISH,    L_SPANISH,    L_ITALIAN, L_NORDIC,  L_GERMAN,    L_CZECH,       L_HUNGARIAN, L_ROMANIAN,
    L_ARABIC,     L_SLAVIC,     L_ENGLISH, L_ENGLISH, L_GERMAN,    L_SPANISH,     L_GERMAN,    L_GREEK,
    L_PORTUGUESE, L_SPANISH,    L_ARABIC,  L_CZECH,   L_AFRIKAANS, L_GERMAN,      L_THAI,      L_ALBANIAN,
    L_PORTUGUESE, L_SLAVIC,     L_KHMER,   L_SPANISH, L_SLAVIC,    L_WESTAFRICAN, L_ARABIC,    L_ETHIOPIAN,
    L_ARABIC,     L_FINNISH,    L_NORDIC,  L_ARABIC,  L_ARABIC,    L_SWAHILI,     L_CAUCASIAN, L_MALAY,
    L_VIETNAMESE, L_PORTUGUESE, L_MALAY,   L_SHONA,   L_ARABIC,    L_ARABIC,      L_ETHIOPIAN, L_UKRAINIAN,
    L_ENGLISH,    L_PORTUGUESE, L_SPANISH, L_SPANISH, L_SPANISH,   L_SPANISH,     L_ENGLISH,   L_BULGARIAN,
    L_SOMALI,     L_SWAHILI,    L_SWAHILI, L_SPANISH, L_SPANISH,   L_CAUCASIAN,   L_ENGLISH,   L_ENGLISH,
    L_ENGLISH,    L_ENGLISH,    L_ENGLISH, L_ENGLISH,
};

int SplitSyllables(const char* list, std::string* out, int capacity) {
    int count = 0;
    std::string current;
    for (const char* p = list;; p++) {
        if (*p == '|' || *p == 0) {
            if (count < capacity) out[count++] = current;
            current.clear();
            if (*p == 0) break;
        } else {
            current += *p;
        }
    }
    return count;
}

struct SyllableSet {
    std::string starts[64], middles[16], ends[32];
    int startCount = 0, middleCount = 0, endCount = 0;
};

SyllableSet SplitLanguage(const Language& language) {
    SyllableSet set;
    set.startCount = SplitSyllables(language.starts, set.starts, 64);
    set.middleCount = language.middles[0] ? SplitSyllables(language.middles, set.middles, 16) : 0;
    set.endCount = language.ends[0] ? SplitSyllables(language.ends, set.ends, 32) : 0;
    return set;
}

std::string MakeSurname(const SyllableSet& set, DataRandom* random) {
    std::string name = set.starts[DataRandomBelow(random, set.startCount)];
    if (set.endCount == 0) return name; // one-syllable family names (Chinese, Korean, Vietnamese, Khmer)
    if (set.middleCount > 0 && DataRandomBelow(random, 3) == 0)
        name += set.middles[DataRandomBelow(random, set.middleCount)];
    name += set.ends[DataRandomBelow(random, set.endCount)];
    if (name.size() > 15) name.resize(15);
    return name;
}

// Languages with one-syllable family names get two-part names so a nation has 100 different ones.
std::string MakeDistinctSurname(const SyllableSet& set, DataRandom* random, int attempt) {
    std::string name = MakeSurname(set, random);
    if (set.endCount == 0 && attempt > 0) {
        std::string second = MakeSurname(set, random);
        name = name + "-" + second;
        if (name.size() > 15) name.resize(15);
    }
    return name;
}

struct RankSet {
    const char* ranks[11];
};

// Rank words 0 recruit .. 10 general, at most 8 characters of ' '..'z'.
const RankSet kEnglishRanks = {{"Rec", "Pvt", "Cpl", "Sgt", "2Lt", "1Lt", "Cpt", "Maj", "LtC", "Col", "Gen"}};

const RankSet* RanksForLanguage(int language) {
    static const RankSet german = {
        {"Rekr", "Sold", "Gefr", "Fw", "Lt", "OLt", "Hptm", "Maj", "OTL", "Oberst", "Gen"}};
    static const RankSet french = {
        {"Rec", "Sdt", "Cpl", "Sgt", "SLt", "Lt", "Cne", "Cdt", "LCL", "Col", "Gal"}};
    static const RankSet russian = {
        {"Novob", "Ryad", "Efr", "Serzh", "MLt", "Lt", "Kpt", "Mayor", "PPolk", "Polk", "Gen"}};
    static const RankSet spanish = {
        {"Rec", "Sold", "Cabo", "Sgto", "Alf", "Tte", "Cap", "Cmte", "TCol", "Cnel", "Gral"}};
    static const RankSet portuguese = {
        {"Rec", "Sold", "Cabo", "Sarg", "Alf", "Ten", "Cap", "Maj", "TCor", "Cor", "Gen"}};
    static const RankSet italian = {
        {"Recl", "Sold", "Capor", "Serg", "STen", "Ten", "Capit", "Magg", "TCol", "Col", "Gen"}};
    static const RankSet arabic = {{"Mustajad", "Jundi", "Areef", "Raqib", "Mulazim", "MulAwwal", "Naqib",
                                    "Raed", "Muqaddam", "Aqid", "Liwa"}};
    static const RankSet chinese = {{"Xinbing", "Zhanshi", "Xiashi", "Zhongshi", "Shaowei", "Zhongwei",
                                     "Shangwei", "Shaoxiao", "Zhongxia", "Shangxia", "Jiangjun"}};
    static const RankSet japanese = {
        {"Nito", "Itto", "Shicho", "Sanso", "Sani", "Nii", "Ichii", "Sansa", "Nisa", "Issa", "Shosho"}};
    static const RankSet hebrew = {{"Tiron", "Turai", "Rabat", "Samal", "SgnMish", "Segen", "Seren", "Rasan",
                                    "Sgan Alf", "Aluf Mis", "Aluf"}};
    static const RankSet polish = {
        {"Rekr", "Szer", "Kpr", "Sierz", "Ppor", "Por", "Kpt", "Mjr", "Ppk", "Plk", "Gen"}};
    static const RankSet nordic = {{"Rekrutt", "Menig", "Korp", "Sersjant", "Fenrik", "Lt", "Kaptein",
                                    "Major", "Oblt", "Oberst", "General"}};
    static const RankSet dutch = {{"Rekruut", "Soldaat", "Korp", "Serg", "Vaandr", "Lt", "Kapt", "Majoor",
                                   "LKol", "Kolonel", "Generaal"}};
    static const RankSet turkish = {
        {"Acemi", "Er", "Onbasi", "Cavus", "Astgm", "Tgm", "Yzb", "Bnb", "Yb", "Alb", "General"}};
    static const RankSet greek = {{"Neosylle", "Stratiot", "Dekaneas", "Lochias", "Anthypol", "Ypolocha",
                                   "Lochagos", "Tagmatar", "Antisynt", "Syntagma", "Strategs"}};
    static const RankSet korean = {{"Hunryun", "Ilbyeong", "Sangbyng", "Hasa", "Sowi", "Jungwi", "Daewi",
                                    "Soryeong", "Jungryng", "Daeryeng", "Janggun"}};
    static const RankSet vietnamese = {{"Tan Binh", "Binh Nhi", "Ha Si", "Trung Si", "Thieu Uy", "Trung Uy",
                                        "Dai Uy", "Thieu Ta", "Trung Ta", "Dai Ta", "Tuong"}};
    static const RankSet persian = {{"Navamuz", "Sarbaz", "Sarjukhe", "Goruhban", "Setvan", "Sotvan",
                                     "Sarvan", "Sargord", "Sarhang2", "Sarhang", "Sartip"}};
    static const RankSet hungarian = {{"Ujonc", "Honved", "Tizedes", "Ormester", "Hadnagy", "Fhdgy",
                                       "Szazados", "Ornagy", "Alezr", "Ezredes", "Tabornok"}};
    static const RankSet romanian = {{"Recrut", "Soldat", "Caporal", "Sergent", "SubLt", "Lt", "Capitan",
                                      "Maior", "LtCol", "Colonel", "General"}};
    static const RankSet slavic = {{"Regrut", "Vojnik", "Desetar", "Vodnik", "Potpor", "Porucnik", "Kapetan",
                                    "Major", "Ppukovn", "Pukovnik", "General"}};
    static const RankSet czech = {{"Branec", "Vojin", "Desatnik", "Cetar", "Podpor", "Porucik", "Kapitan",
                                   "Major", "Pplk", "Plk", "Gen"}};
    static const RankSet finnish = {
        {"Alokas", "Sotamies", "Korpr", "Kers", "Vanr", "Luutn", "Kapt", "Majuri", "Evl", "Eversti", "Kenr"}};
    static const RankSet afrikaans = {
        {"Rekruut", "Skutter", "Kpl", "Sers", "2Lt", "Lt", "Kapt", "Maj", "Kol-Lt", "Kol", "Genl"}};
    switch (language) {
    case L_GERMAN:
        return &german;
    case L_FRENCH:
        return &french;
    case L_RUSSIAN:
    case L_UKRAINIAN:
    case L_BULGARIAN:
    case L_CAUCASIAN:
        return &russian;
    case L_SPANISH:
        return &spanish;
    case L_PORTUGUESE:
        return &portuguese;
    case L_ITALIAN:
        return &italian;
    case L_ARABIC:
        return &arabic;
    case L_CHINESE:
        return &chinese;
    case L_JAPANESE:
        return &japanese;
    case L_HEBREW:
        return &hebrew;
    case L_POLISH:
        return &polish;
    case L_NORDIC:
        return &nordic;
    case L_DUTCH:
        return &dutch;
    case L_TURKISH:
        return &turkish;
    case L_GREEK:
        return &greek;
    case L_KOREAN:
        return &korean;
    case L_VIETNAMESE:
        return &vietnamese;
    case L_PERSIAN:
        return &persian;
    case L_HUNGARIAN:
        return &hungarian;
    case L_ROMANIAN:
        return &romanian;
    case L_SLAVIC:
        return &slavic;
    case L_CZECH:
        return &czech;
    case L_FINNISH:
        return &finnish;
    case L_AFRIKAANS:
        return &afrikaans;
    default:
        return &kEnglishRanks;
    }
}

} // namespace

int GenerateLeaderNames(const char* outDir) {
    int result = 0;
    for (int nation = 0; nation < 100; nation++) {
        SyllableSet set = SplitLanguage(kLanguages[kNationLanguage[nation]]);
        DataRandom random;
        SeedDataRandom(&random, 7000 + (uint64_t)nation);
        std::set<std::string> used;
        std::string text;
        int made = 0;
        for (int attempt = 0; made < 100 && attempt < 20000; attempt++) {
            std::string name = MakeDistinctSurname(set, &random, attempt >= 200 ? 1 : 0);
            if (!used.insert(name).second) continue;
            text += name + "\n";
            made++;
        }
        char rel[40];
        std::snprintf(rel, sizeof rel, "names/ldr%02d.dat", nation);
        result |= WriteDataText(outDir, rel, text);
    }
    return result ? -1 : 0;
}

int GenerateRankNames(const char* outDir) {
    int result = 0;
    for (int nation = 0; nation < 99; nation++) {
        const RankSet* ranks = RanksForLanguage(kNationLanguage[nation]);
        std::string text;
        for (const char* rank : ranks->ranks)
            text += std::string(rank) + "\n";
        char rel[40];
        std::snprintf(rel, sizeof rel, "ranks/rnk%02d.dat", nation);
        result |= WriteDataText(outDir, rel, text);
    }
    return result ? -1 : 0;
}
