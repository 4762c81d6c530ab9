// The keyword table of the setting strings: every keyword with its value kind, its value words and
// whether it may be set or reset. Texts live in the string table.
#include "settingslib/legacy/keyword_table.h"

namespace {

// PaperSource, PerfectBndCoverBin
constexpr ValueWord kWordsPaperSource[] = {
    {2000, 0}, {2011, 0}, {2001, 0}, {2002, 0}, {2003, 0}, {2004, 0}, {2005, 0}, {2006, 0}, {2007, 0},
    {2008, 0}, {2009, 0}, {2010, 0}, {2012, 0}, {2013, 0}, {2014, 0}, {2015, 0}, {1280, 0}, {1281, 0},
    {1282, 0}, {1283, 0}, {0, 0}};
// OutBin
constexpr ValueWord kWordsOutBin[] = {
    {2020, 0}, {2021, 0}, {2022, 0}, {2023, 0}, {2024, 0}, {2025, 0}, {2026, 0}, {2027, 0}, {2028, 0},
    {2029, 0}, {2030, 0}, {2055, 0}, {2056, 0}, {2063, 0}, {2031, 0}, {2032, 0}, {2033, 0}, {2034, 0},
    {2035, 0}, {2036, 0}, {2037, 0}, {2038, 0}, {2039, 0}, {2040, 0}, {2041, 0}, {2057, 0}, {2058, 0},
    {2062, 0}, {2042, 0}, {2043, 0}, {2044, 0}, {2045, 0}, {2046, 0}, {2047, 0}, {2048, 0}, {2049, 0},
    {2050, 0}, {2051, 0}, {2052, 0}, {2053, 0}, {2054, 0}, {2064, 0}, {2065, 0}, {2066, 0}, {2067, 0},
    {1284, 0}, {1285, 0}, {1286, 0}, {1287, 0}, {1288, 0}, {1289, 0}, {1290, 0}, {1291, 0}, {1292, 0},
    {1293, 0}, {1294, 0}, {1295, 0}, {1296, 0}, {1297, 0}, {0, 0}};
// OutPaper
constexpr ValueWord kWordsOutPaper[] = {
    {2070, 0}, {2071, 0}, {2072, 0}, {2073, 0}, {2074, 0}, {2075, 0}, {2076, 0}, {2077, 0}, {2110, 0},
    {2099, 0}, {2078, 0}, {2079, 0}, {2081, 0}, {2083, 0}, {2085, 0}, {2087, 0}, {2100, 0}, {2108, 0},
    {2109, 0}, {2080, 0}, {2082, 0}, {2084, 0}, {2086, 0}, {2101, 0}, {2098, 0}, {2102, 0}, {2103, 0},
    {2104, 0}, {2105, 0}, {2106, 0}, {2107, 0}, {2089, 0}, {2090, 0}, {2091, 0}, {2092, 0}, {2093, 0},
    {2094, 0}, {2095, 0}, {2096, 0}, {2097, 0}, {2111, 0}, {2112, 0}, {2151, 0}, {2154, 0}, {2113, 0},
    {2114, 0}, {2115, 0}, {2116, 0}, {2117, 0}, {2120, 0}, {2121, 0}, {2122, 0}, {2124, 0}, {2125, 0},
    {2126, 0}, {2127, 0}, {2128, 0}, {2129, 0}, {2130, 0}, {2131, 0}, {2132, 0}, {2133, 0}, {2134, 0},
    {2135, 0}, {1300, 0}, {1301, 0}, {1302, 0}, {1303, 0}, {1304, 0}, {1305, 0}, {1306, 0}, {1307, 0},
    {1308, 0}, {1309, 0}, {1310, 0}, {1311, 0}, {1312, 0}, {1313, 0}, {1314, 0}, {1315, 0}, {1316, 0},
    {1317, 0}, {1318, 0}, {1319, 0}, {1320, 0}, {1321, 0}, {1322, 0}, {1323, 0}, {1324, 0}, {1325, 0},
    {1326, 0}, {1327, 0}, {1328, 0}, {1329, 0}, {1330, 0}, {1331, 0}, {1332, 0}, {1333, 0}, {1334, 0},
    {1298, 0}, {1268, 0}, {0, 0}};
// FitToOutPaper, Nup
constexpr ValueWord kWordsFitToOutPaper[] = {
    {2210, 0}, {2211, 0}, {2212, 0}, {2213, 0}, {2214, 0}, {2215, 0}, {2216, 0}, {2217, 0}, {2218, 0},
    {2219, 0}, {2220, 0}, {2221, 0}, {2222, 0}, {2223, 0}, {2224, 0}, {2225, 0}, {2226, 0}, {2227, 0},
    {2228, 0}, {2229, 0}, {2230, 0}, {2231, 0}, {2232, 0}, {2233, 0}, {2234, 0}, {2235, 0}, {2236, 0},
    {2237, 0}, {2238, 0}, {2239, 0}, {2240, 0}, {0, 0}};
// Duplex
constexpr ValueWord kWordsDuplex[] = {
    {2902, 0}, {2251, 0}, {2252, 0}, {0, 0}};
// Usuzumi, CoverPage, FormCreate, OverleyPrint, FaxSendSheet, FaxSecret, FaxRelay, FaxRelayReport, Collate,
// DocumentMonitor, FaxSendStyle, ColorToBlack, PageSave, TonerSave, PageRotate, PosterTonbo, AutoScale,
// DepartmentSort, VagueAuto, TextGrayGuarantee, TextSmoothing, TextColorToBlack, TextTrapping,
// GraphGrayGuarantee, GraphColorToBlack, GraphSmoothing, ImageSmoothing, ImageEnhancement, BookletDivision,
// BookletMargin, BookletAutoScale, Graph0PathClose, GraphThinLine, GraphicDisposal, EnvelopeRotate,
// OHPInsertSeet, OHPInsertSheet, TT-Bitmap, ImageMode, SpAppSet, FaceCover, PrintToCover, ReverceCover,
// InsertSheetCover, ImageDisposal, ColorCapability, Trapping, IroHenkan, PatternResolution,
// ApplicationZoomFlag, GuaranteePrintDocProp, EnableZFolding, EnableMixsizePrint, Zoom, ClipVELD, Yohaku,
// FormSpool, FormWatcher, Blackness, RZLowResPrint, RZZoomMethod, ChangePaperProcessing,
// AdjustEachGraphicsObject, RZGlossyMode, MTFCorrection, RasterModePrint, FaxOnSendNumber,
// DisableHelpPopup, LineSmoothing, TrustMarking, NIERange, SwitchDuplexInJob, PaperMargin, BarcodeMode,
// RZPageUnit, MDUPBackJamRecovery, AdjustColorBalance, Trimming, SquareFold, Creep, GradationEnhance,
// ErrorReport, SpecifyMargins, DisplayOversizePaper, UseDmColor, DisplayWarning, EcoPrint,
// AlignMixPageOrientation, IndependentScaling, ClipCoordinate, PerfectBinding, PerfectBndAdjustResultSize,
// PerfectBndAdjustResultPos, PerfectBndAdjustTrimAngleHorizontal, PerfectBndAdjustTrimAngleVertical,
// PerfectBndAdjustTrimPos, PerfectBndAdjustCoverPos, PassThrough, QRCodeMode, ElectronicSort, FoldFirmly,
// ColorModePriorityWhenBlackandWhite
constexpr ValueWord kWordsUsuzumi[] = {
    {2900, 0}, {2901, 0}, {0, 0}};
// Staple
constexpr ValueWord kWordsStaple[] = {
    {2902, 0}, {2451, 0}, {2452, 0}, {2453, 0}, {2454, 0}, {2455, 0}, {2456, 0}, {2457, 0}, {2458, 0},
    {2459, 0}, {2460, 0}, {2461, 0}, {2462, 0}, {2463, 0}, {2464, 0}, {2465, 0}, {2466, 0}, {2467, 0},
    {2468, 0}, {2469, 0}, {2470, 0}, {0, 0}};
// TT-Substitute
constexpr ValueWord kWordsTTSubstitute[] = {
    {2900, 0}, {2901, 0}, {2830, 0}, {2591, 0}, {2592, 0}, {2593, 0}, {0, 0}};
// FaxSheetLang
constexpr ValueWord kWordsFaxSheetLang[] = {
    {2540, 0}, {2541, 0}, {0, 0}};
// FaxNameSuffix
constexpr ValueWord kWordsFaxNameSuffix[] = {
    {2901, 0}, {2501, 0}, {2502, 0}, {0, 0}};
// FaxAddInfoSuffix
constexpr ValueWord kWordsFaxAddInfoSuffix[] = {
    {2901, 0}, {2511, 0}, {2512, 0}, {0, 0}};
// FaxRes
constexpr ValueWord kWordsFaxRes[] = {
    {2901, 0}, {2530, 0}, {2531, 0}, {2532, 0}, {2533, 0}, {0, 0}};
// FaxReport
constexpr ValueWord kWordsFaxReport[] = {
    {2550, 0}, {2551, 0}, {2552, 0}, {0, 0}};
// PaperSize, PerfectBndBodyPaperSize, PerfectBndResultPaperSize, PerfectBndCoverPaperSize
constexpr ValueWord kWordsPaperSize[] = {
    {2071, 0}, {2072, 0}, {2073, 0}, {2074, 0}, {2075, 0}, {2076, 0}, {2077, 0}, {2110, 0}, {2078, 0},
    {2099, 0}, {2100, 0}, {2108, 0}, {2109, 0}, {2086, 0}, {2080, 0}, {2082, 0}, {2084, 0}, {2101, 0},
    {2088, 0}, {2102, 0}, {2103, 0}, {2104, 0}, {2105, 0}, {2106, 0}, {2107, 0}, {2089, 0}, {2090, 0},
    {2091, 0}, {2092, 0}, {2093, 0}, {2094, 0}, {2095, 0}, {2096, 0}, {2097, 0}, {2098, 0}, {2111, 0},
    {2112, 0}, {2151, 0}, {2152, 0}, {2153, 0}, {2154, 0}, {2155, 0}, {2156, 0}, {2113, 0}, {2114, 0},
    {2115, 0}, {2116, 0}, {2117, 0}, {2118, 0}, {2119, 0}, {2120, 0}, {2121, 0}, {2122, 0}, {2124, 0},
    {2125, 0}, {2126, 0}, {2127, 0}, {2128, 0}, {2129, 0}, {2130, 0}, {2131, 0}, {2132, 0}, {2133, 0},
    {2134, 0}, {2135, 0}, {2157, 0}, {2158, 0}, {1300, 0}, {1301, 0}, {1302, 0}, {1303, 0}, {1304, 0},
    {1305, 0}, {1306, 0}, {1307, 0}, {1308, 0}, {1309, 0}, {1310, 0}, {1311, 0}, {1312, 0}, {1313, 0},
    {1314, 0}, {1315, 0}, {1316, 0}, {1317, 0}, {1318, 0}, {1319, 0}, {1320, 0}, {1321, 0}, {1322, 0},
    {1323, 0}, {1324, 0}, {1325, 0}, {1326, 0}, {1327, 0}, {1328, 0}, {1329, 0}, {1330, 0}, {1331, 0},
    {1332, 0}, {1333, 0}, {1334, 0}, {0, 0}};
// Punch
constexpr ValueWord kWordsPunch[] = {
    {2902, 0}, {2481, 0}, {2482, 0}, {2483, 0}, {2484, 0}, {2485, 0}, {2486, 0}, {2421, 0}, {2422, 0},
    {2487, 0}, {2488, 0}, {2469, 0}, {2470, 0}, {0, 0}};
// PrintUserName
constexpr ValueWord kWordsPrintUserName[] = {
    {2902, 0}, {2560, 0}, {2561, 0}, {0, 0}};
// UserNamePos
constexpr ValueWord kWordsUserNamePos[] = {
    {2570, 0}, {2571, 0}, {2572, 0}, {2573, 0}, {0, 0}};
// UserNameFont
constexpr ValueWord kWordsUserNameFont[] = {
    {2581, 0}, {2582, 0}, {0, 0}};
// OutBinEX
constexpr ValueWord kWordsOutBinEX[] = {
    {2020, 0}, {2021, 0}, {2024, 0}, {2027, 0}, {2028, 0}, {2031, 0}, {2032, 0}, {2033, 0}, {2034, 0},
    {2035, 0}, {2036, 0}, {2037, 0}, {2038, 0}, {2039, 0}, {2040, 0}, {2041, 0}, {2042, 0}, {2045, 0},
    {2048, 0}, {2051, 0}, {2054, 0}, {0, 0}};
// OffsetCatch
constexpr ValueWord kWordsOffsetCatch[] = {
    {2902, 0}, {2441, 0}, {2442, 0}, {2900, 0}, {2901, 0}, {0, 0}};
// MultiJobMode
constexpr ValueWord kWordsMultiJobMode[] = {
    {2600, 0}, {2601, 0}, {2602, 0}, {2310, 0}, {0, 0}};
// Orientation
constexpr ValueWord kWordsOrientation[] = {
    {2909, 0}, {2910, 0}, {0, 0}};
// FormMake
constexpr ValueWord kWordsFormMake[] = {
    {2902, 0}, {1010, 0}, {1065, 0}, {0, 0}};
// ColorMode
constexpr ValueWord kWordsColorMode[] = {
    {3037, 0}, {3038, 0}, {2000, 0}, {3039, 0}, {0, 0}};
// PrintMode
constexpr ValueWord kWordsPrintMode[] = {
    {3042, 0}, {3043, 0}, {2310, 0}, {3044, 0}, {2324, 0}, {2187, 0}, {1335, 0}, {3046, 0}, {0, 0}};
// AdjustQuality
constexpr ValueWord kWordsAdjustQuality[] = {
    {3047, 0}, {3048, 0}, {3049, 0}, {2902, 0}, {0, 0}};
// QualityType
constexpr ValueWord kWordsQualityType[] = {
    {2170, 0}, {2171, 0}, {2172, 0}, {2173, 0}, {2174, 0}, {3048, 0}, {2175, 0}, {2176, 0}, {2177, 0},
    {2178, 0}, {2179, 0}, {2180, 0}, {2181, 0}, {2182, 0}, {2183, 0}, {2185, 0}, {1058, 0}, {2319, 0},
    {2174, 0}, {3038, 0}, {2184, 0}, {2186, 0}, {2187, 0}, {2188, 0}, {2189, 0}, {2190, 0}, {0, 0}};
// IntentType
constexpr ValueWord kWordsIntentType[] = {
    {2820, 0}, {2821, 0}, {2822, 0}, {0, 0}};
// NupOrientation
constexpr ValueWord kWordsNupOrientation[] = {
    {2000, 0}, {2909, 0}, {2910, 0}, {0, 0}};
// PosterDivision
constexpr ValueWord kWordsPosterDivision[] = {
    {2902, 0}, {2271, 0}, {2272, 0}, {2273, 0}, {2276, 0}, {0, 0}};
// BindingMargin
constexpr ValueWord kWordsBindingMargin[] = {
    {2902, 0}, {2281, 0}, {2282, 0}, {2283, 0}, {2287, 0}, {2284, 0}, {2285, 0}, {2286, 0}, {2288, 0},
    {2487, 0}, {2421, 0}, {2422, 0}, {2488, 0}, {0, 0}};
// ImageArea
constexpr ValueWord kWordsImageArea[] = {
    {2902, 0}, {1071, 0}, {2680, 0}, {0, 0}};
// PaperType, PaperTypeForAPS, PerfectBndCoverPaperType
constexpr ValueWord kWordsPaperType[] = {
    {2310, 0}, {2311, 0}, {2312, 0}, {2313, 0}, {2314, 0}, {2315, 0}, {2175, 0}, {2316, 0}, {2317, 0},
    {2318, 0}, {2319, 0}, {2320, 0}, {2321, 0}, {2322, 0}, {2323, 0}, {2324, 0}, {2325, 0}, {2326, 0},
    {2078, 0}, {2327, 0}, {2328, 0}, {2093, 0}, {2094, 0}, {2095, 0}, {2096, 0}, {2097, 0}, {2329, 0},
    {2330, 0}, {2331, 0}, {2332, 0}, {2333, 0}, {2334, 0}, {2335, 0}, {2336, 0}, {2337, 0}, {2338, 0},
    {2339, 0}, {2340, 0}, {2341, 0}, {2342, 0}, {2343, 0}, {2344, 0}, {2345, 0}, {2346, 0}, {2347, 0},
    {2348, 0}, {2349, 0}, {2350, 0}, {2351, 0}, {2352, 0}, {2353, 0}, {2354, 0}, {2355, 0}, {2356, 0},
    {2368, 0}, {1297, 0}, {1336, 0}, {2358, 0}, {2359, 0}, {0, 0}};
// OHPInsertSheetBin
constexpr ValueWord kWordsOHPInsertSheetBin[] = {
    {2902, 0}, {2000, 0}, {2002, 0}, {2003, 0}, {2004, 0}, {2005, 0}, {2014, 0}, {2015, 0}, {2830, 0},
    {2010, 0}, {2001, 0}, {0, 0}};
// ProfileType
constexpr ValueWord kWordsProfileType[] = {
    {2902, 0}, {2380, 0}, {2381, 0}, {0, 0}};
// ProfileWhitePoint
constexpr ValueWord kWordsProfileWhitePoint[] = {
    {2385, 0}, {2386, 0}, {2387, 0}, {0, 0}};
// ProfileGamma
constexpr ValueWord kWordsProfileGamma[] = {
    {2390, 0}, {2391, 0}, {2392, 0}, {2393, 0}, {2394, 0}, {0, 0}};
// ICCProfileImage
constexpr ValueWord kWordsICCProfileImage[] = {
    {2902, 0}, {2395, 0}, {2373, 0}, {0, 0}};
// ImageAutoAdjust
constexpr ValueWord kWordsImageAutoAdjust[] = {
    {2902, 0}, {2401, 0}, {3037, 0}, {2310, 0}, {2403, 0}, {2402, 0}, {2176, 0}, {0, 0}};
// PageComposeType
constexpr ValueWord kWordsPageComposeType[] = {
    {2902, 0}, {2410, 0}, {2411, 0}, {2412, 0}, {2413, 0}, {0, 0}};
// BookletDirection
constexpr ValueWord kWordsBookletDirection[] = {
    {2421, 0}, {2422, 0}, {0, 0}};
// ImageCompress
constexpr ValueWord kWordsImageCompress[] = {
    {2902, 0}, {2431, 0}, {2432, 0}, {2433, 0}, {2434, 0}, {0, 0}};
// MixPageOrientation
constexpr ValueWord kWordsMixPageOrientation[] = {
    {2909, 0}, {2910, 0}, {0, 0}};
// ConfidentialDocumentNameType
constexpr ValueWord kWordsConfidentialDocumentNameType[] = {
    {2611, 0}, {2000, 0}, {0, 0}};
// CoverType
constexpr ValueWord kWordsCoverType[] = {
    {2902, 0}, {2621, 0}, {2622, 0}, {0, 0}};
// CoverBin
constexpr ValueWord kWordsCoverBin[] = {
    {2002, 0}, {2003, 0}, {2004, 0}, {2005, 0}, {2014, 0}, {2015, 0}, {2009, 0}, {2006, 0}, {2007, 0},
    {2008, 0}, {2010, 0}, {0, 0}};
// PrintType
constexpr ValueWord kWordsPrintType[] = {
    {2900, 0}, {2901, 0}, {2860, 0}, {2861, 0}, {2862, 0}, {2863, 0}, {0, 0}};
// MNupDivision
constexpr ValueWord kWordsMNupDivision[] = {
    {2651, 0}, {2652, 0}, {2653, 0}, {2654, 0}, {0, 0}};
// MNupOrient
constexpr ValueWord kWordsMNupOrient[] = {
    {2671, 0}, {2672, 0}, {0, 0}};
// RenshaNum
constexpr ValueWord kWordsRenshaNum[] = {
    {2902, 0}, {2271, 0}, {2272, 0}, {2273, 0}, {2274, 0}, {2275, 0}, {0, 0}};
// OHPInsertSeetType
constexpr ValueWord kWordsOHPInsertSeetType[] = {
    {2661, 0}, {2662, 0}, {0, 0}};
// OHPInsertSheetType
constexpr ValueWord kWordsOHPInsertSheetType[] = {
    {2663, 0}, {2664, 0}, {0, 0}};
// MsiOrient, CasetteOrientation
constexpr ValueWord kWordsMsiOrient[] = {
    {2200, 0}, {2201, 0}, {0, 0}};
// RopProtect
constexpr ValueWord kWordsRopProtect[] = {
    {2000, 0}, {2900, 0}, {2901, 0}, {0, 0}};
// FaceCoverTray, ReverceCoverTray, InsertSheetTray
constexpr ValueWord kWordsFaceCoverTray[] = {
    {2009, 0}, {2016, 0}, {0, 0}};
// InsertPaperManual
constexpr ValueWord kWordsInsertPaperManual[] = {
    {2071, 0}, {2075, 0}, {2072, 0}, {2076, 0}, {2073, 0}, {2078, 0}, {2100, 0}, {2108, 0}, {2109, 0},
    {2080, 0}, {2082, 0}, {2084, 0}, {2086, 0}, {2101, 0}, {2098, 0}, {2102, 0}, {2093, 0}, {2094, 0},
    {2095, 0}, {2096, 0}, {2097, 0}, {0, 0}};
// InsertPaperKind
constexpr ValueWord kWordsInsertPaperKind[] = {
    {2310, 0}, {2312, 0}, {2314, 0}, {0, 0}};
// InsertPaperManualDir, InsertPaperInterposerDir
constexpr ValueWord kWordsInsertPaperManualDir[] = {
    {2671, 0}, {2672, 0}, {0, 0}};
// InsertPaperInterposer
constexpr ValueWord kWordsInsertPaperInterposer[] = {
    {2071, 0}, {2075, 0}, {2072, 0}, {2076, 0}, {2108, 0}, {2109, 0}, {2080, 0}, {2082, 0}, {2084, 0},
    {2086, 0}, {2101, 0}, {0, 0}};
// PrintPos
constexpr ValueWord kWordsPrintPos[] = {
    {2570, 0}, {2571, 0}, {2572, 0}, {2573, 0}, {2840, 0}, {0, 0}};
// PrintArea
constexpr ValueWord kWordsPrintArea[] = {
    {2310, 0}, {2850, 0}, {0, 0}};
// FaxSendSheetType
constexpr ValueWord kWordsFaxSendSheetType[] = {
    {2911, 0}, {2912, 0}, {0, 0}};
// Rotate
constexpr ValueWord kWordsRotate[] = {
    {2902, 0}, {2952, 0}, {2953, 0}, {2954, 0}, {0, 0}};
// UseSaddleStapler
constexpr ValueWord kWordsUseSaddleStapler[] = {
    {2900, 0}, {2901, 0}, {2423, 0}, {0, 0}};
// OutputSelection
constexpr ValueWord kWordsOutputSelection[] = {
    {2962, 0}, {2963, 0}, {2964, 0}, {2965, 0}, {2966, 0}, {2967, 0}, {2968, 0}, {2969, 0}, {2970, 0},
    {2971, 0}, {2972, 0}, {2973, 0}, {2974, 0}, {0, 0}};
// NumOfPunchHoles
constexpr ValueWord kWordsNumOfPunchHoles[] = {
    {2982, 0}, {2983, 0}, {0, 0}};
// BookletPartition
constexpr ValueWord kWordsBookletPartition[] = {
    {2902, 0}, {2000, 0}, {2987, 0}, {0, 0}};
// KindOfTab
constexpr ValueWord kWordsKindOfTab[] = {
    {2902, 0}, {2421, 0}, {2422, 0}, {0, 0}};
// Folding
constexpr ValueWord kWordsFolding[] = {
    {2992, 0}, {2993, 0}, {2994, 0}, {2995, 0}, {2996, 0}, {2997, 0}, {0, 0}};
// DirectionOfZFolding
constexpr ValueWord kWordsDirectionOfZFolding[] = {
    {2421, 0}, {2422, 0}, {0, 0}};
// DirectionOfFolding
constexpr ValueWord kWordsDirectionOfFolding[] = {
    {3002, 0}, {3003, 0}, {0, 0}};
// ColorToBlack2
constexpr ValueWord kWordsColorToBlack2[] = {
    {3004, 0}, {3005, 0}, {3006, 0}, {3007, 0}, {0, 0}};
// GrayH
constexpr ValueWord kWordsGrayH[] = {
    {3008, 0}, {3009, 0}, {3010, 0}, {3011, 0}, {0, 0}};
// BannerPage
constexpr ValueWord kWordsBannerPage[] = {
    {3012, 0}, {3013, 0}, {3014, 0}, {0, 0}};
// AdjustPrintPosition
constexpr ValueWord kWordsAdjustPrintPosition[] = {
    {3015, 0}, {3016, 0}, {3017, 0}, {0, 0}};
// CompMode
constexpr ValueWord kWordsCompMode[] = {
    {2902, 0}, {3022, 0}, {3023, 0}, {2000, 0}, {3024, 0}, {3025, 0}, {3026, 0}, {3037, 0}, {3027, 0}, {0, 0}};
// RZPaperSizeErr
constexpr ValueWord kWordsRZPaperSizeErr[] = {
    {2001, 0}, {2605, 0}, {2606, 0}, {2607, 0}, {2608, 0}, {0, 0}};
// RZ180EnvelopeRotate
constexpr ValueWord kWordsRZ180EnvelopeRotate[] = {
    {2001, 0}, {2605, 0}, {2606, 0}, {2607, 0}, {2608, 0}, {2609, 0}, {0, 0}};
// PreviewByDevice
constexpr ValueWord kWordsPreviewByDevice[] = {
    {3064, 0}, {2901, 0}, {2900, 0}, {0, 0}};
// LetterheadDuplex
constexpr ValueWord kWordsLetterheadDuplex[] = {
    {2000, 0}, {3065, 0}, {3066, 0}, {0, 0}};
// FaxCoverPage
constexpr ValueWord kWordsFaxCoverPage[] = {
    {3067, 0}, {3068, 0}, {3069, 0}, {0, 0}};
// FaxSender
constexpr ValueWord kWordsFaxSender[] = {
    {3067, 0}, {3070, 0}, {0, 0}};
// LineWidth
constexpr ValueWord kWordsLineWidth[] = {
    {2310, 0}, {3071, 0}, {3072, 0}, {0, 0}};
// Crease
constexpr ValueWord kWordsCrease[] = {
    {3073, 0}, {3074, 0}, {3075, 0}, {3076, 0}, {3077, 0}, {3078, 0}, {3079, 0}, {3080, 0}, {3081, 0},
    {3082, 0}, {0, 0}};
// CreaseOrientation
constexpr ValueWord kWordsCreaseOrientation[] = {
    {3083, 0}, {3084, 0}, {0, 0}};
// DirectionOfZCrease
constexpr ValueWord kWordsDirectionOfZCrease[] = {
    {3085, 0}, {3086, 0}, {0, 0}};

}  // namespace

const KeywordEntry kKeywordTable[] = {
    {1000, 1, kWordsPaperSource, 1},  // PaperSource
    {1001, 1, kWordsOutBin, 1},  // OutBin
    {1002, 1, kWordsOutPaper, 1},  // OutPaper
    {1003, 1, kWordsFitToOutPaper, 1},  // FitToOutPaper
    {1004, 1, kWordsDuplex, 1},  // Duplex
    {1006, 1, kWordsStaple, 1},  // Staple
    {1009, 1, kWordsTTSubstitute, 1},  // TT-Substitute
    {1027, 1, kWordsFaxSheetLang, 1},  // FaxSheetLang
    {1028, 1, kWordsFaxNameSuffix, 1},  // FaxNameSuffix
    {1029, 1, kWordsFaxAddInfoSuffix, 1},  // FaxAddInfoSuffix
    {1031, 1, kWordsFaxRes, 1},  // FaxRes
    {1033, 1, kWordsFaxReport, 1},  // FaxReport
    {1041, 1, kWordsPaperSize, 1},  // PaperSize
    {1042, 1, kWordsPunch, 1},  // Punch
    {1047, 1, kWordsPrintUserName, 1},  // PrintUserName
    {1048, 1, kWordsUserNamePos, 1},  // UserNamePos
    {1049, 1, kWordsUserNameFont, 1},  // UserNameFont
    {1053, 1, kWordsFitToOutPaper, 1},  // Nup
    {1054, 1, kWordsOutBinEX, 1},  // OutBinEX
    {1055, 1, kWordsOffsetCatch, 1},  // OffsetCatch
    {1060, 1, kWordsMultiJobMode, 1},  // MultiJobMode
    {1061, 1, kWordsOrientation, 1},  // Orientation
    {1064, 1, kWordsFormMake, 1},  // FormMake
    {1076, 1, kWordsColorMode, 1},  // ColorMode
    {1078, 1, kWordsPrintMode, 1},  // PrintMode
    {1079, 1, kWordsAdjustQuality, 1},  // AdjustQuality
    {1080, 1, kWordsQualityType, 1},  // QualityType
    {1081, 1, kWordsIntentType, 1},  // IntentType
    {1066, 1, kWordsNupOrientation, 1},  // NupOrientation
    {1067, 1, kWordsPosterDivision, 1},  // PosterDivision
    {1069, 1, kWordsBindingMargin, 1},  // BindingMargin
    {1072, 1, kWordsImageArea, 1},  // ImageArea
    {1074, 1, kWordsPaperType, 1},  // PaperType
    {1075, 1, kWordsOHPInsertSheetBin, 1},  // OHPInsertSheetBin
    {1088, 1, kWordsProfileType, 1},  // ProfileType
    {1089, 1, kWordsProfileWhitePoint, 1},  // ProfileWhitePoint
    {1090, 1, kWordsProfileGamma, 1},  // ProfileGamma
    {1092, 1, kWordsICCProfileImage, 1},  // ICCProfileImage
    {1101, 1, kWordsImageAutoAdjust, 1},  // ImageAutoAdjust
    {1120, 1, kWordsPageComposeType, 1},  // PageComposeType
    {1121, 1, kWordsBookletDirection, 1},  // BookletDirection
    {1105, 1, kWordsImageCompress, 1},  // ImageCompress
    {1127, 1, kWordsMixPageOrientation, 1},  // MixPageOrientation
    {1128, 1, kWordsConfidentialDocumentNameType, 1},  // ConfidentialDocumentNameType
    {1129, 1, kWordsCoverType, 1},  // CoverType
    {1130, 1, kWordsCoverBin, 1},  // CoverBin
    {1131, 1, kWordsPrintType, 1},  // PrintType
    {1109, 1, kWordsMNupDivision, 1},  // MNupDivision
    {1110, 1, kWordsMNupOrient, 1},  // MNupOrient
    {1111, 1, kWordsRenshaNum, 1},  // RenshaNum
    {1113, 1, kWordsOHPInsertSeetType, 1},  // OHPInsertSeetType
    {1263, 1, kWordsOHPInsertSheetType, 1},  // OHPInsertSheetType
    {1114, 1, kWordsMsiOrient, 1},  // MsiOrient
    {1116, 1, kWordsRopProtect, 1},  // RopProtect
    {1138, 1, kWordsFaceCoverTray, 1},  // FaceCoverTray
    {1139, 1, kWordsFaceCoverTray, 1},  // ReverceCoverTray
    {1140, 1, kWordsFaceCoverTray, 1},  // InsertSheetTray
    {1142, 1, kWordsInsertPaperManual, 1},  // InsertPaperManual
    {1143, 1, kWordsInsertPaperKind, 1},  // InsertPaperKind
    {1144, 1, kWordsInsertPaperManualDir, 1},  // InsertPaperManualDir
    {1145, 1, kWordsInsertPaperInterposer, 1},  // InsertPaperInterposer
    {1146, 1, kWordsInsertPaperManualDir, 1},  // InsertPaperInterposerDir
    {1151, 1, kWordsPrintPos, 1},  // PrintPos
    {1152, 1, kWordsPrintArea, 1},  // PrintArea
    {1156, 1, kWordsFaxSendSheetType, 1},  // FaxSendSheetType
    {1164, 1, kWordsRotate, 1},  // Rotate
    {1165, 1, kWordsUseSaddleStapler, 1},  // UseSaddleStapler
    {1168, 1, kWordsOutputSelection, 1},  // OutputSelection
    {1169, 1, kWordsNumOfPunchHoles, 1},  // NumOfPunchHoles
    {1170, 1, kWordsBookletPartition, 1},  // BookletPartition
    {1171, 1, kWordsKindOfTab, 1},  // KindOfTab
    {1172, 1, kWordsFolding, 1},  // Folding
    {1173, 1, kWordsDirectionOfZFolding, 1},  // DirectionOfZFolding
    {1174, 1, kWordsDirectionOfFolding, 1},  // DirectionOfFolding
    {1176, 1, kWordsColorToBlack2, 1},  // ColorToBlack2
    {1177, 1, kWordsGrayH, 1},  // GrayH
    {1178, 1, kWordsBannerPage, 1},  // BannerPage
    {1179, 1, kWordsAdjustPrintPosition, 1},  // AdjustPrintPosition
    {1182, 1, kWordsPaperType, 1},  // PaperTypeForAPS
    {1186, 1, kWordsCompMode, 1},  // CompMode
    {1393, 1, kWordsMsiOrient, 1},  // CasetteOrientation
    {1439, 1, kWordsPreviewByDevice, 1},  // PreviewByDevice
    {1442, 1, kWordsPaperSize, 1},  // PerfectBndBodyPaperSize
    {1445, 1, kWordsPaperSize, 1},  // PerfectBndResultPaperSize
    {1465, 1, kWordsPaperSize, 1},  // PerfectBndCoverPaperSize
    {1466, 1, kWordsPaperType, 1},  // PerfectBndCoverPaperType
    {1468, 1, kWordsPaperSource, 1},  // PerfectBndCoverBin
    {1469, 1, kWordsLetterheadDuplex, 1},  // LetterheadDuplex
    {1473, 1, kWordsFaxCoverPage, 1},  // FaxCoverPage
    {1474, 1, kWordsFaxSender, 1},  // FaxSender
    {1478, 1, kWordsLineWidth, 1},  // LineWidth
    {1480, 1, kWordsCrease, 1},  // Crease
    {1481, 1, kWordsCreaseOrientation, 1},  // CreaseOrientation
    {1482, 1, kWordsDirectionOfZCrease, 1},  // DirectionOfZCrease
    {1483, 1, kWordsUsuzumi, 1},  // ColorModePriorityWhenBlackandWhite
    {1007, 1, nullptr, 1},  // Res
    {1035, 1, nullptr, 1},  // FaxSecretPWD
    {1036, 1, nullptr, 1},  // FaxSecretBin
    {1038, 1, nullptr, 1},  // FaxRelayID
    {1050, 1, nullptr, 1},  // UserNameSize
    {1059, 1, nullptr, 1},  // Copies
    {1063, 1, nullptr, 1},  // Scale
    {1123, 1, nullptr, 1},  // BookletNumber
    {1126, 1, nullptr, 1},  // BookletMarginValue
    {1161, 1, nullptr, 1},  // ApplicationZoom
    {1180, 1, nullptr, 1},  // HorizontalShift
    {1181, 1, nullptr, 1},  // VerticalShift
    {1183, 1, nullptr, 1},  // DelayedPrintHour
    {1184, 1, nullptr, 1},  // DelayedPrintMinute
    {1185, 1, nullptr, 1},  // GrayMode
    {1188, 1, nullptr, 1},  // ClipVELDQuality
    {1190, 1, nullptr, 1},  // Yohaku_left
    {1191, 1, nullptr, 1},  // Yohaku_right
    {1192, 1, nullptr, 1},  // Yohaku_top
    {1193, 1, nullptr, 1},  // Yohaku_bottom
    {1266, 1, nullptr, 1},  // FontSize
    {1382, 1, nullptr, 1},  // CustomPaperSizeS
    {1383, 1, nullptr, 1},  // CustomPaperSizeL
    {1403, 1, nullptr, 1},  // SpecifyPages
    {1404, 1, nullptr, 1},  // SpecifyUnits
    {1405, 1, nullptr, 1},  // NumberInSequence
    {1413, 1, nullptr, 1},  // TrimmingSize
    {1414, 1, nullptr, 1},  // CreepSize
    {1415, 1, nullptr, 1},  // CreepMarginSize
    {1430, 1, nullptr, 1},  // ScaleVertical
    {1431, 1, nullptr, 1},  // ScaleHorizontal
    {1433, 1, nullptr, 1},  // FaceUpDown
    {1434, 1, nullptr, 1},  // PseudoAlphablend
    {1435, 1, nullptr, 1},  // DualColorHue
    {1436, 1, nullptr, 1},  // DualColorMode
    {1440, 1, nullptr, 1},  // AdjustLineWeight
    {1446, 1, nullptr, 1},  // PerfectBndResultPaperS
    {1447, 1, nullptr, 1},  // PerfectBndResultPaperL
    {1449, 1, nullptr, 1},  // PerfectBndAdjustResultSizeS
    {1450, 1, nullptr, 1},  // PerfectBndAdjustResultSizeL
    {1452, 1, nullptr, 1},  // PerfectBndAdjustResultPosVertical
    {1453, 1, nullptr, 1},  // PerfectBndAdjustResultPosHorizontal
    {1455, 1, nullptr, 1},  // PerfectBndAdjustTrimAngleTop
    {1456, 1, nullptr, 1},  // PerfectBndAdjustTrimAngleBottom
    {1458, 1, nullptr, 1},  // PerfectBndAdjustTrimAngleLeft
    {1460, 1, nullptr, 1},  // PerfectBndAdjustTrimPosVertical
    {1462, 1, nullptr, 1},  // PerfectBndAdjustCoverPosVertical
    {1463, 1, nullptr, 1},  // PerfectBndAdjustCoverPosHorizontal
    {1471, 1, nullptr, 1},  // FaxTimeHour
    {1472, 1, nullptr, 1},  // FaxTimeMinute
    {1005, 2, kWordsUsuzumi, 1},  // Usuzumi
    {1008, 2, kWordsUsuzumi, 1},  // CoverPage
    {1010, 2, kWordsUsuzumi, 1},  // FormCreate
    {1011, 2, kWordsUsuzumi, 1},  // OverleyPrint
    {1026, 2, kWordsUsuzumi, 1},  // FaxSendSheet
    {1034, 2, kWordsUsuzumi, 1},  // FaxSecret
    {1037, 2, kWordsUsuzumi, 1},  // FaxRelay
    {1039, 2, kWordsUsuzumi, 1},  // FaxRelayReport
    {1044, 2, kWordsUsuzumi, 1},  // Collate
    {1045, 2, kWordsUsuzumi, 1},  // DocumentMonitor
    {1051, 2, kWordsUsuzumi, 1},  // FaxSendStyle
    {1056, 2, kWordsUsuzumi, 1},  // ColorToBlack
    {1057, 2, kWordsUsuzumi, 1},  // PageSave
    {1058, 2, kWordsUsuzumi, 1},  // TonerSave
    {1062, 2, kWordsUsuzumi, 1},  // PageRotate
    {1068, 2, kWordsUsuzumi, 1},  // PosterTonbo
    {1071, 2, kWordsUsuzumi, 1},  // AutoScale
    {1073, 2, kWordsUsuzumi, 1},  // DepartmentSort
    {1077, 2, kWordsUsuzumi, 1},  // VagueAuto
    {1094, 2, kWordsUsuzumi, 1},  // TextGrayGuarantee
    {1095, 2, kWordsUsuzumi, 1},  // TextSmoothing
    {1096, 2, kWordsUsuzumi, 1},  // TextColorToBlack
    {1097, 2, kWordsUsuzumi, 1},  // TextTrapping
    {1098, 2, kWordsUsuzumi, 1},  // GraphGrayGuarantee
    {1099, 2, kWordsUsuzumi, 1},  // GraphColorToBlack
    {1100, 2, kWordsUsuzumi, 1},  // GraphSmoothing
    {1102, 2, kWordsUsuzumi, 1},  // ImageSmoothing
    {1103, 2, kWordsUsuzumi, 1},  // ImageEnhancement
    {1122, 2, kWordsUsuzumi, 1},  // BookletDivision
    {1124, 2, kWordsUsuzumi, 1},  // BookletMargin
    {1125, 2, kWordsUsuzumi, 1},  // BookletAutoScale
    {1104, 2, kWordsUsuzumi, 1},  // Graph0PathClose
    {1106, 2, kWordsUsuzumi, 1},  // GraphThinLine
    {1133, 2, kWordsUsuzumi, 1},  // GraphicDisposal
    {1107, 2, kWordsUsuzumi, 1},  // EnvelopeRotate
    {1112, 2, kWordsUsuzumi, 1},  // OHPInsertSeet
    {1262, 2, kWordsUsuzumi, 1},  // OHPInsertSheet
    {1115, 2, kWordsUsuzumi, 1},  // TT-Bitmap
    {1118, 2, kWordsUsuzumi, 1},  // ImageMode
    {1119, 2, kWordsUsuzumi, 1},  // SpAppSet
    {1135, 2, kWordsUsuzumi, 1},  // FaceCover
    {1367, 2, kWordsUsuzumi, 1},  // PrintToCover
    {1136, 2, kWordsUsuzumi, 1},  // ReverceCover
    {1137, 2, kWordsUsuzumi, 1},  // InsertSheetCover
    {1147, 2, kWordsUsuzumi, 1},  // ImageDisposal
    {1148, 2, kWordsUsuzumi, 1},  // ColorCapability
    {1149, 2, kWordsUsuzumi, 1},  // Trapping
    {1150, 2, kWordsUsuzumi, 1},  // IroHenkan
    {1153, 2, kWordsUsuzumi, 1},  // PatternResolution
    {1162, 2, kWordsUsuzumi, 1},  // ApplicationZoomFlag
    {1163, 2, kWordsUsuzumi, 1},  // GuaranteePrintDocProp
    {1166, 2, kWordsUsuzumi, 1},  // EnableZFolding
    {1167, 2, kWordsUsuzumi, 1},  // EnableMixsizePrint
    {1175, 2, kWordsUsuzumi, 1},  // Zoom
    {1187, 2, kWordsUsuzumi, 1},  // ClipVELD
    {1189, 2, kWordsUsuzumi, 1},  // Yohaku
    {1196, 2, kWordsUsuzumi, 1},  // FormSpool
    {1197, 2, kWordsUsuzumi, 1},  // FormWatcher
    {1198, 2, kWordsUsuzumi, 1},  // Blackness
    {1264, 2, kWordsUsuzumi, 1},  // RZLowResPrint
    {1267, 2, kWordsUsuzumi, 1},  // RZZoomMethod
    {1368, 2, kWordsUsuzumi, 1},  // ChangePaperProcessing
    {1369, 2, kWordsUsuzumi, 1},  // AdjustEachGraphicsObject
    {1370, 2, kWordsUsuzumi, 1},  // RZGlossyMode
    {1372, 2, kWordsUsuzumi, 1},  // MTFCorrection
    {1373, 2, kWordsUsuzumi, 1},  // RasterModePrint
    {1374, 2, kWordsUsuzumi, 1},  // FaxOnSendNumber
    {1375, 2, kWordsUsuzumi, 1},  // DisableHelpPopup
    {1376, 2, kWordsUsuzumi, 1},  // LineSmoothing
    {1379, 2, kWordsUsuzumi, 1},  // TrustMarking
    {1381, 2, kWordsUsuzumi, 1},  // NIERange
    {1384, 2, kWordsUsuzumi, 1},  // SwitchDuplexInJob
    {1385, 2, kWordsUsuzumi, 1},  // PaperMargin
    {1386, 2, kWordsUsuzumi, 1},  // BarcodeMode
    {1391, 2, kWordsUsuzumi, 1},  // RZPageUnit
    {1394, 2, kWordsUsuzumi, 1},  // MDUPBackJamRecovery
    {1401, 2, kWordsUsuzumi, 1},  // AdjustColorBalance
    {1410, 2, kWordsUsuzumi, 1},  // Trimming
    {1411, 2, kWordsUsuzumi, 1},  // SquareFold
    {1412, 2, kWordsUsuzumi, 1},  // Creep
    {1418, 2, kWordsUsuzumi, 1},  // GradationEnhance
    {1420, 2, kWordsUsuzumi, 1},  // ErrorReport
    {1422, 2, kWordsUsuzumi, 1},  // SpecifyMargins
    {1423, 2, kWordsUsuzumi, 1},  // DisplayOversizePaper
    {1424, 2, kWordsUsuzumi, 1},  // UseDmColor
    {1425, 2, kWordsUsuzumi, 1},  // DisplayWarning
    {1426, 2, kWordsUsuzumi, 1},  // EcoPrint
    {1427, 2, kWordsUsuzumi, 1},  // AlignMixPageOrientation
    {1429, 2, kWordsUsuzumi, 1},  // IndependentScaling
    {1432, 2, kWordsUsuzumi, 1},  // ClipCoordinate
    {1441, 2, kWordsUsuzumi, 1},  // PerfectBinding
    {1448, 2, kWordsUsuzumi, 1},  // PerfectBndAdjustResultSize
    {1451, 2, kWordsUsuzumi, 1},  // PerfectBndAdjustResultPos
    {1454, 2, kWordsUsuzumi, 1},  // PerfectBndAdjustTrimAngleHorizontal
    {1457, 2, kWordsUsuzumi, 1},  // PerfectBndAdjustTrimAngleVertical
    {1459, 2, kWordsUsuzumi, 1},  // PerfectBndAdjustTrimPos
    {1461, 2, kWordsUsuzumi, 1},  // PerfectBndAdjustCoverPos
    {1470, 2, kWordsUsuzumi, 1},  // PassThrough
    {1476, 2, kWordsUsuzumi, 1},  // QRCodeMode
    {1477, 2, kWordsUsuzumi, 1},  // ElectronicSort
    {1479, 2, kWordsUsuzumi, 1},  // FoldFirmly
    {1043, 2, nullptr, 2},  // FaxToNum
    {1013, 3, nullptr, 1},  // FormPath
    {1014, 3, nullptr, 1},  // FaxToNAISEN
    {1015, 3, nullptr, 1},  // FaxToGAISEN
    {1016, 3, nullptr, 1},  // FaxToNumber
    {1025, 3, nullptr, 1},  // FaxPageCount
    {1030, 3, nullptr, 1},  // FaxTime
    {1032, 3, nullptr, 1},  // FaxAddSelfHeader
    {1040, 3, nullptr, 1},  // FaxRelayNumbers
    {1070, 3, nullptr, 1},  // BindingMarginPlace
    {1082, 3, nullptr, 1},  // AdjustObjectLightness
    {1083, 3, nullptr, 1},  // AdjustObjectChroma
    {1084, 3, nullptr, 1},  // AdjustObjectContrast
    {1085, 3, nullptr, 1},  // AdjustColorLow
    {1086, 3, nullptr, 1},  // AdjustColorMid
    {1087, 3, nullptr, 1},  // AdjustColorHigh
    {1091, 3, nullptr, 1},  // ICCProfileMonitorFile
    {1093, 3, nullptr, 1},  // ICCProfileImageFile
    {1132, 3, nullptr, 1},  // ConfidentialDocumentName
    {1108, 3, nullptr, 1},  // MNupNumber
    {1117, 3, nullptr, 1},  // AdjustObjectColorBalance
    {1141, 3, nullptr, 1},  // InsertPaperPos
    {1154, 3, nullptr, 1},  // FaxToShortNumber
    {1157, 3, nullptr, 1},  // FaxSendFormName
    {1158, 3, nullptr, 1},  // SintenBoxNumber
    {1159, 3, nullptr, 1},  // SintenBoxPassword
    {1160, 3, nullptr, 1},  // FaxSendListFile
    {1194, 3, nullptr, 1},  // HoseiV
    {1195, 3, nullptr, 1},  // HoseiH
    {1392, 3, kWordsRZPaperSizeErr, 1},  // RZPaperSizeErr
    {1400, 3, kWordsRZ180EnvelopeRotate, 1},  // RZ180EnvelopeRotate
    {1408, 3, nullptr, 1},  // FaxToSipNumber
    {1475, 3, nullptr, 1},  // FaxSenderName
    {1012, 3, nullptr, 3},  // FormName
    {1017, 3, nullptr, 3},  // FaxToName
    {1018, 3, nullptr, 3},  // FaxToAddInfo
    {1019, 3, nullptr, 3},  // FaxFromName
    {1020, 3, nullptr, 3},  // FaxFromAddInfo
    {1021, 3, nullptr, 3},  // FaxFromTelNum
    {1022, 3, nullptr, 3},  // FaxFromFaxNum
    {1023, 3, nullptr, 3},  // FaxTitle
    {1024, 3, nullptr, 3},  // FaxComment
    {1046, 3, nullptr, 3},  // JobID
    {1052, 3, nullptr, 3},  // FaxMultiSendName
    {1155, 3, nullptr, 3},  // FaxSendEntryName
    {1390, 3, nullptr, 3},  // FormName2
    {1409, 3, nullptr, 3},  // FaxFromSipFaxNum
    {1437, 3, nullptr, 3},  // OfflinePrintDocumentName
    {1438, 3, nullptr, 3},  // OfflinePrintUserName
    {1134, 4, nullptr, 1},  // SetDefault
    {1199, 5, nullptr, 1},  // NupFrame
    {1200, 5, nullptr, 1},  // RZNupPageNumber
    {1201, 5, nullptr, 1},  // RZNupSourceSize
    {1202, 5, nullptr, 1},  // RZPosterBourn
    {1203, 5, nullptr, 1},  // RZDuplexStartPage
    {1204, 5, nullptr, 1},  // RZHeaderFooter
    {1205, 5, nullptr, 1},  // RZHFPosition
    {1206, 5, nullptr, 1},  // RZHFType
    {1207, 5, nullptr, 1},  // RZHFString
    {1208, 5, nullptr, 1},  // RZLayout
    {1209, 5, nullptr, 1},  // RZUseReverseFace
    {1210, 5, nullptr, 1},  // RZFirstPageFeed
    {1211, 5, nullptr, 1},  // RZSecondPageFeed
    {1212, 5, nullptr, 1},  // RZOtherPageFeed
    {1213, 5, nullptr, 1},  // RZOHPSheetBin
    {1214, 5, nullptr, 1},  // RZUserDefFeedOrientation
    {1215, 5, nullptr, 1},  // RZBookletArrangement
    {1216, 5, nullptr, 1},  // RZBookletSourceSize
    {1219, 5, nullptr, 1},  // RZDarkColor
    {1220, 5, nullptr, 1},  // RZColorReverse
    {1221, 5, nullptr, 1},  // RZRedGamma
    {1222, 5, nullptr, 1},  // RZGreenGamma
    {1223, 5, nullptr, 1},  // RZBlueGamma
    {1224, 5, nullptr, 1},  // RZBlackMixer
    {1225, 5, nullptr, 1},  // RZWhiteMixer
    {1226, 5, nullptr, 1},  // RZSharpEdge
    {1227, 5, nullptr, 1},  // RZChroma
    {1228, 5, nullptr, 1},  // RZChromaValue
    {1229, 5, nullptr, 1},  // RZChromaValueContrast
    {1230, 5, nullptr, 1},  // RZDithering
    {1231, 5, nullptr, 1},  // RZIntensifyContrast
    {1232, 5, nullptr, 1},  // RZDrawType
    {1233, 5, nullptr, 1},  // RZBrushPattern
    {1234, 5, nullptr, 1},  // RZGrayDotDensity
    {1235, 5, nullptr, 1},  // RZOCRPitch
    {1236, 5, nullptr, 1},  // RZColorMatching
    {1237, 5, nullptr, 1},  // RZGrayReappearance
    {1238, 5, nullptr, 1},  // RZExposal
    {1239, 5, nullptr, 1},  // RZSharpness
    {1240, 5, nullptr, 1},  // RZROP
    {1241, 5, nullptr, 1},  // RZPrintFacePosUpper
    {1242, 5, nullptr, 1},  // RZPrintFacePosLeft
    {1243, 5, nullptr, 1},  // RZPrintReversePosUpper
    {1244, 5, nullptr, 1},  // RZPrintReversePosLeft
    {1245, 5, nullptr, 1},  // RZPanelDisplay
    {1246, 5, nullptr, 1},  // RZPanelString
    {1247, 5, nullptr, 1},  // RZPaperSizeErrDetect
    {1248, 5, nullptr, 1},  // RZCharSet
    {1249, 5, nullptr, 1},  // RZDrawFormDataFirst
    {1250, 5, nullptr, 1},  // RZPrintPortCooperat
    {1251, 5, nullptr, 1},  // RZPrintPortEndMsg
    {1252, 5, nullptr, 1},  // RZPrintPortPath
    {1253, 5, nullptr, 1},  // RZPrintPortPathString
    {1254, 5, nullptr, 1},  // RZPrintPortFile
    {1255, 5, nullptr, 1},  // RZPrintPortFileString
    {1256, 5, nullptr, 1},  // RZEMFSpool
    {1257, 5, nullptr, 1},  // RZConfidentialUserName
    {1258, 5, nullptr, 1},  // RZConfidentialPassword
    {1259, 5, nullptr, 1},  // RZPrintFacePos
    {1260, 5, nullptr, 1},  // RZPrintReversePos
    {1261, 5, nullptr, 1},  // RZPrintReversePosSymmetry
    {1265, 5, nullptr, 1},  // FontName
    {1268, 5, nullptr, 1},  // FitToImageSize
    {1269, 5, nullptr, 1},  // SynchronizedCut
    {1270, 5, nullptr, 1},  // SynchronizedCutLength
    {1271, 5, nullptr, 1},  // OutputOrientation
    {1272, 5, nullptr, 1},  // PrintPreview
    {1273, 5, nullptr, 1},  // PrintToFile
    {1274, 5, nullptr, 1},  // ReversePrint
    {1275, 5, nullptr, 1},  // FoldingAdjustment
    {1276, 5, nullptr, 1},  // FoldingRotate
    {1277, 5, nullptr, 1},  // FoldingCornerFold
    {1278, 5, nullptr, 1},  // Baler
    {1279, 5, nullptr, 1},  // OutputDestination
    {1355, 5, nullptr, 1},  // NumColors
    {1356, 5, nullptr, 1},  // DevmodeBufferCheck
    {1371, 5, nullptr, 1},  // AdjustSharpness
    {1377, 5, nullptr, 1},  // StampTypeAS
    {1378, 5, nullptr, 1},  // StampPositionAS
    {1380, 5, nullptr, 1},  // SwitchMonoPrint
    {1387, 5, nullptr, 1},  // DashedLineCycle
    {1388, 5, nullptr, 1},  // Screen
    {1389, 5, nullptr, 1},  // TabPrint
    {1395, 5, nullptr, 1},  // SeparatorSheet
    {1396, 5, nullptr, 1},  // ScreenAdjust
    {1397, 5, nullptr, 1},  // PaperColorAPS
    {1398, 5, nullptr, 1},  // TabMarginShiftLength
    {1399, 5, nullptr, 1},  // RZBarcodePrintAPS
    {1402, 5, nullptr, 1},  // SpecifyOffsetUnit
    {1406, 5, nullptr, 1},  // SpecifyScreen
    {1407, 5, nullptr, 1},  // SpecifyMailBoxBin
    {1416, 5, nullptr, 1},  // SquareFoldStrengh
    {1417, 5, nullptr, 1},  // CreepPaperType
    {1419, 5, nullptr, 1},  // FaxCardType
    {1421, 5, nullptr, 1},  // ColorUDPrint
    {1428, 5, nullptr, 1},  // BindEdge
    {1443, 5, nullptr, 1},  // PerfectBndBindDirection
    {1444, 5, nullptr, 1},  // PerfectBndCutMethod
    {1464, 5, nullptr, 1},  // PerfectBndCoverPrint
    {1467, 5, nullptr, 1},  // PerfectBndCoverPaperColor
    {0, 0, nullptr, 0},
};
