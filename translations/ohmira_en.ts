<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Ohmira</name>
    <message>
        <source>Dělení nulou</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Přetečení rozsahu čísel</source>
        <translation>Numeric overflow</translation>
    </message>
    <message>
        <source>Neplatná početní operace</source>
        <translation>Invalid arithmetic operation</translation>
    </message>
    <message>
        <source>Výstup nelze zapsat: %1</source>
        <translation>Cannot write the output: %1</translation>
    </message>
    <message>
        <source>Neočekávaná chyba</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Hodnota:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Hledej</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Řada</source>
        <translation>Ser.</translation>
    </message>
    <message>
        <source>Známý odpor</source>
        <translation>Known R</translation>
    </message>
    <message>
        <source>Sériová kombinace</source>
        <translation>Series combination</translation>
    </message>
    <message>
        <source>Paralelní kombinace</source>
        <translation>Parallel combination</translation>
    </message>
    <message>
        <source>Zadané:</source>
        <translation>Given:</translation>
    </message>
    <message>
        <source>Nic|R1|R2|R1 dekáda|R2 dekáda</source>
        <translation>None|R1|R2|R1 decade|R2 decade</translation>
    </message>
    <message>
        <source>Sestav z kombinace</source>
        <translation>Build from pair</translation>
    </message>
    <message>
        <source>Hodnoty</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Kombinace</source>
        <translation>Combinations</translation>
    </message>
    <message>
        <source>Dělič Návrh</source>
        <translation>Divider design</translation>
    </message>
    <message>
        <source>Dělič výpočet</source>
        <translation>Divider calculator</translation>
    </message>
    <message>
        <source>Odporové řady</source>
        <translation>Resistor series</translation>
    </message>
    <message>
        <source>Sítě</source>
        <translation>Networks</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source> Výsledek [Ohm]</source>
        <translation> Result [Ohm]</translation>
    </message>
    <message>
        <source> Chyba [%]</source>
        <translation> Error [%]</translation>
    </message>
    <message>
        <source> Rozdíl [Ohm]</source>
        <translation> Diff. [Ohm]</translation>
    </message>
    <message>
        <source>Zadaná pevná hodnota je mimo rozsah</source>
        <translation>The known resistor is out of range</translation>
    </message>
    <message>
        <source>Zadaný řetězec není číslo</source>
        <translation>The value entered is not a number</translation>
    </message>
    <message>
        <source>Zadaná hodnota je mimo rozsah</source>
        <translation>The value entered is out of range</translation>
    </message>
    <message>
        <source>Hledání...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>Třídění sériové...</source>
        <translation>Sorting series...</translation>
    </message>
    <message>
        <source>Třídění paralelní...</source>
        <translation>Sorting parallel...</translation>
    </message>
    <message>
        <source>Třídění ...</source>
        <translation>Sorting...</translation>
    </message>
    <message>
        <source>  UOUT korig [V]</source>
        <translation>  Vout corr. [V]</translation>
    </message>
    <message>
        <source>  UIN korig [V]</source>
        <translation>  Vin corr. [V]</translation>
    </message>
    <message>
        <source> Chyba UOUT [%]</source>
        <translation> Error Vout [%]</translation>
    </message>
    <message>
        <source> Rozdíl UOUT [V]</source>
        <translation> Diff. Vout [V]</translation>
    </message>
    <message>
        <source>  Rozdíl UIN [V]</source>
        <translation>  Diff. Vin [V]</translation>
    </message>
    <message>
        <source>Pro zadané hodnoty nelze dělič spočítat. %1.</source>
        <translation>The divider cannot be computed for these values. %1.</translation>
    </message>
    <message>
        <source>%1 není kladný</source>
        <translation>%1 is not positive</translation>
    </message>
    <message>
        <source>%1 nenalezen</source>
        <translation>%1 not found</translation>
    </message>
    <message>
        <source>Přesná hodnota odporu není kladná, z kombinace ji sestavit nelze.</source>
        <translation>The exact resistance is not positive; it cannot be built from a pair.</translation>
    </message>
    <message>
        <source>Přesná hodnota odporu nebyla nalezena, není co sestavit z kombinace.</source>
        <translation>No exact resistance was found; there is nothing to build from a pair.</translation>
    </message>
    <message>
        <source>Zadané řetězece nejsou čísla</source>
        <translation>The values entered are not numbers</translation>
    </message>
    <message>
        <source>Zapojení</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Výsledek [Ohm]</source>
        <translation>Result [Ohm]</translation>
    </message>
    <message>
        <source>Chyba [%]</source>
        <translation>Error [%]</translation>
    </message>
    <message>
        <source>Rozdíl [Ohm]</source>
        <translation>Difference [Ohm]</translation>
    </message>
    <message>
        <source>Součástek</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Vyloučená hodnota není číslo</source>
        <translation>An excluded value is not a number</translation>
    </message>
    <message>
        <source>Po vyloučení nezbyla žádná hodnota</source>
        <translation>No value is left after the exclusions</translation>
    </message>
    <message>
        <source>Vlastní hodnoty</source>
        <translation>Own values</translation>
    </message>
    <message>
        <source>Textové soubory (*.txt);;Všechny soubory (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Vlastní…</source>
        <translation>Own…</translation>
    </message>
    <message>
        <source>Součástek nejvýše:</source>
        <translation>Max. parts:</translation>
    </message>
    <message>
        <source>Vyloučit:</source>
        <translation>Exclude:</translation>
    </message>
    <message>
        <source>Řádek %1 souboru %2: %3</source>
        <translation>Line %1 of the file %2: %3</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>nelze přečíst</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>obsahuje hodnotu, která není větší než 0</source>
        <translation>holds a value that is not greater than 0</translation>
    </message>
    <message>
        <source>obsahuje hodnotu mimo rozsah 0R01 až 100M</source>
        <translation>holds a value outside 0R01 to 100M</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>hodnoty</source>
        <translation>values</translation>
    </message>
    <message>
        <source>hodnot</source>
        <translation>values</translation>
    </message>
    <message>
        <source>Soubor je v kódování %1, uložte ho v kódování UTF-8</source>
        <translation>The file is encoded in %1; save it as UTF-8</translation>
    </message>
    <message>
        <source>Soubor obsahuje více než %1 různých hodnot</source>
        <translation>The file holds more than %1 different values</translation>
    </message>
    <message>
        <source>Soubor %1 nelze přečíst</source>
        <translation>The file %1 cannot be read</translation>
    </message>
    <message>
        <source>Soubor %1 je větší než 1 MiB</source>
        <translation>The file %1 is larger than 1 MiB</translation>
    </message>
    <message>
        <source>%1 není obyčejný soubor</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>Soubor neobsahuje žádnou hodnotu</source>
        <translation>The file holds no value</translation>
    </message>
    <message>
        <source>Tolerance %1 musí být alespoň 0 % a méně než 100 %.</source>
        <translation>The tolerance of %1 must be at least 0 % and less than 100 %.</translation>
    </message>
    <message>
        <source>Odpor %1 musí být větší než 0.</source>
        <translation>Resistor %1 must be greater than 0.</translation>
    </message>
    <message>
        <source>Okno UOUT: hodnota „od“ nesmí být větší než hodnota „do“.</source>
        <translation>UOUT window: the lower bound must not be greater than the upper one.</translation>
    </message>
    <message>
        <source>normální</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>rovnoměrné</source>
        <translation>uniform</translation>
    </message>
    <message>
        <source>Řada:</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>Rozdělení:</source>
        <translation>Distrib.:</translation>
    </message>
    <message>
        <source>UOUT od:</source>
        <translation>Window:</translation>
    </message>
    <message>
        <source>do:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Tolerance…</source>
        <translation>Tolerance…</translation>
    </message>
    <message>
        <source>Jmenovitě</source>
        <translation>Nominal</translation>
    </message>
    <message>
        <source>Nejhorší případ</source>
        <translation>Worst case</translation>
    </message>
    <message>
        <source>Vzorky</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>V toleranci: %1</source>
        <translation>In window: %1</translation>
    </message>
    <message>
        <source>Metoda</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Jmenovitě [V]</source>
        <translation>Nominal [V]</translation>
    </message>
    <message>
        <source>Odchylka [%]</source>
        <translation>Deviation [%]</translation>
    </message>
    <message>
        <source>Statisticky (RSS)</source>
        <translation>Statistical (RSS)</translation>
    </message>
    <message>
        <source>na zařízení není místo</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>výstup je zavřený</source>
        <translation>the output is closed</translation>
    </message>
    <message>
        <source>chyba zařízení</source>
        <translation>a device error</translation>
    </message>
    <message>
        <source>soubor by byl příliš velký</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>zápis není dovolen</source>
        <translation>writing is not permitted</translation>
    </message>
    <message>
        <source>Výsledky patří k předchozímu zadání – stiskněte Hledej</source>
        <translation>These results belong to earlier input – press Search</translation>
    </message>
    <message>
        <source>I1 do:</source>
        <translation>I1 max:</translation>
    </message>
    <message>
        <source>I1 je proud odporem R1, ze vstupu do děliče: I1 = IOUT + I2, sloupec „I1 [A]“. Hledají se jen návrhy, jejichž I1 není větší. Prázdné pole: bez omezení.</source>
        <translation>I1 is the current through R1, from the input into the divider: I1 = IOUT + I2, the column “I1 [A]”. Only designs whose I1 is not larger are searched. An empty field: no limit.</translation>
    </message>
    <message>
        <source>Žádný návrh: UOUT musí být menší než UIN.</source>
        <translation>No design: UOUT must be below UIN.</translation>
    </message>
    <message>
        <source>Žádný návrh: I1 = IOUT + I2, limit I1 musí být větší než IOUT.</source>
        <translation>No design: I1 = IOUT + I2, so the I1 limit must be above IOUT.</translation>
    </message>
    <message>
        <source>Žádná dvojice řady %1 nemá chybu UOUT pod %2 %.</source>
        <translation>No pair of %1 has a UOUT error below %2 %.</translation>
    </message>
    <message>
        <source>Žádná dvojice řady %1 nemá chybu UOUT pod %2 % při I1 do %3 A.</source>
        <translation>No pair of %1 has a UOUT error below %2 % with I1 up to %3 A.</translation>
    </message>
    <message>
        <source>Limit proudu I1 musí být větší než nula.</source>
        <translation>The I1 limit must be above zero.</translation>
    </message>
    <message>
        <source>%1 je hodnota řady %2</source>
        <translation>%1 is a value of the %2 series</translation>
    </message>
    <message>
        <source>%1 je jednou z vlastních hodnot</source>
        <translation>%1 is one of your own values</translation>
    </message>
    <message>
        <source>Hledání dvojic…</source>
        <translation>Searching pairs…</translation>
    </message>
    <message>
        <source>Zda výsledky patří k zadání na obrazovce</source>
        <translation>Whether the results belong to the inputs on screen</translation>
    </message>
    <message>
        <source>Otevře příručku programu (F1)</source>
        <translation>Opens the program&apos;s manual (F1)</translation>
    </message>
    <message>
        <source>Ohmira – příručka</source>
        <translation>Ohmira – manual</translation>
    </message>
    <message>
        <source>Hodnota: odpor, který má dvojice dát, v jednotce seznamu vedle; kód jako 4k7 nebo 0R47 nese jednotku sám</source>
        <translation>Value: the resistance the pair should give, in the unit of the list beside it; a code such as 4k7 or 0R47 carries its own unit</translation>
    </message>
    <message>
        <source>Jednotka hodnoty: R ohmy, k kiloohmy, M megaohmy</source>
        <translation>Unit of the value: R ohms, k kilohms, M megohms</translation>
    </message>
    <message>
        <source>Hledej: dva odpory řady, jejichž sériové a paralelní spojení se hodnotě blíží nejvíce</source>
        <translation>Search: the two resistors of the series whose series and parallel connections come closest to the value</translation>
    </message>
    <message>
        <source>Řada: řada normalizovaných hodnot (IEC 60063), ze které se odpory berou</source>
        <translation>Ser.: the series of standard values (IEC 60063) the resistors are taken from</translation>
    </message>
    <message>
        <source>Co hledání právě dělá</source>
        <translation>What the search is doing</translation>
    </message>
    <message>
        <source>Známý odpor: jeden odpor dvojice je dán (pole pod ním); hledá se jen jeho partner z řady</source>
        <translation>Known R: one resistor of the pair is given (the field below); only its partner from the series is searched</translation>
    </message>
    <message>
        <source>Známý odpor: odpor, který už máte, v jednotce seznamu vedle</source>
        <translation>Known R: the resistor you already have, in the unit of the list beside it</translation>
    </message>
    <message>
        <source>Jednotka známého odporu: R ohmy, k kiloohmy, M megaohmy</source>
        <translation>Unit of the known resistor: R ohms, k kilohms, M megohms</translation>
    </message>
    <message>
        <source>R1 a R2 v sérii (Výsledek = R1 + R2), nejbližší první</source>
        <translation>R1 and R2 in series (Result = R1 + R2), closest first</translation>
    </message>
    <message>
        <source>R1 a R2 paralelně (Výsledek = R1 × R2 / (R1 + R2)), nejbližší první</source>
        <translation>R1 and R2 in parallel (Result = R1 × R2 / (R1 + R2)), closest first</translation>
    </message>
    <message>
        <source>Výsledek [Ohm]: odpor, který dvojice dává, v ohmech</source>
        <translation>Result [Ohm]: the resistance the pair gives, in ohms</translation>
    </message>
    <message>
        <source>R1 [Ohm]: první odpor dvojice, v ohmech</source>
        <translation>R1 [Ohm]: the first resistor of the pair, in ohms</translation>
    </message>
    <message>
        <source>R2 [Ohm]: druhý odpor dvojice, v ohmech</source>
        <translation>R2 [Ohm]: the second resistor of the pair, in ohms</translation>
    </message>
    <message>
        <source>Chyba [%]: o kolik procent se výsledek liší od hledané hodnoty</source>
        <translation>Error [%]: how far the result lies from the wanted value, in percent</translation>
    </message>
    <message>
        <source>Rozdíl [Ohm]: výsledek minus hledaná hodnota, v ohmech</source>
        <translation>Diff. [Ohm]: the result minus the wanted value, in ohms</translation>
    </message>
    <message>
        <source>UIN: napětí na vstupu děliče, ve voltech</source>
        <translation>UIN: the input voltage of the divider, in volts</translation>
    </message>
    <message>
        <source>UOUT: požadované napětí na výstupu děliče při zátěži IOUT, ve voltech</source>
        <translation>UOUT: the wanted output voltage of the divider under the load IOUT, in volts</translation>
    </message>
    <message>
        <source>IOUT: proud, který zátěž odebírá z výstupu, v mikroampérech; prázdné pole: bez zátěže</source>
        <translation>IOUT: the current the load draws from the output, in microamperes; an empty field: no load</translation>
    </message>
    <message>
        <source>Zadané: co je kromě napětí pevně dáno: nic, R1, R2, nebo dekáda R1 či R2</source>
        <translation>Given: what is fixed besides the voltages: nothing, R1, R2, or the decade of R1 or R2</translation>
    </message>
    <message>
        <source>Zadaný odpor (R1 nebo R2 podle „Zadané“), v jednotce seznamu vedle; kód jako 4k7 nese jednotku sám</source>
        <translation>The given resistor (R1 or R2, as &quot;Given&quot; says), in the unit of the list beside it; a code such as 4k7 carries its own unit</translation>
    </message>
    <message>
        <source>Dekáda, ve které zadaný odpor leží, v ohmech</source>
        <translation>The decade in which the given resistor lies, in ohms</translation>
    </message>
    <message>
        <source>Jednotka zadaného odporu: R ohmy, k kiloohmy, M megaohmy</source>
        <translation>Unit of the given resistor: R ohms, k kilohms, M megohms</translation>
    </message>
    <message>
        <source>Hledej: navrhne dělič z hodnot řady, nejlepší návrh první</source>
        <translation>Search: designs the divider from values of the series, the best design first</translation>
    </message>
    <message>
        <source>Přesná hodnota chybějícího odporu, se kterou dělič dává právě UOUT, v ohmech</source>
        <translation>The exact value of the missing resistor, with which the divider gives exactly UOUT, in ohms</translation>
    </message>
    <message>
        <source>Sestav z kombinace: sestaví přesnou hodnotu ze dvou odporů řady na kartě „Kombinace“</source>
        <translation>Build from pair: builds the exact value from two resistors of the series on the &quot;Combinations&quot; tab</translation>
    </message>
    <message>
        <source>Návrhy děliče, nejlepší první; dvojklik nebo místní nabídka návrh předá dál</source>
        <translation>The divider&apos;s designs, best first; a double-click or the context menu hands a design over</translation>
    </message>
    <message>
        <source>Jednotka proudu: n nanoampéry, u mikroampéry, m miliampéry, A ampéry</source>
        <translation>Unit of the current: n nanoamperes, u microamperes, m milliamperes, A amperes</translation>
    </message>
    <message>
        <source>Zatížený dělič: R1 ze vstupu na výstup, R2 z výstupu na zem, zátěž odebírá IOUT</source>
        <translation>The loaded divider: R1 from the input to the output, R2 from the output to ground, the load draws IOUT</translation>
    </message>
    <message>
        <source>UOUT korig [V]: výstupní napětí, které návrh dává při zátěži IOUT, ve voltech</source>
        <translation>Vout corr. [V]: the output voltage the design gives under the load IOUT, in volts</translation>
    </message>
    <message>
        <source>UIN korig [V]: vstupní napětí, při kterém návrh dává přesně UOUT, ve voltech</source>
        <translation>Vin corr. [V]: the input voltage at which the design gives exactly UOUT, in volts</translation>
    </message>
    <message>
        <source>R1 [Ohm]: horní odpor, ze vstupu na výstup, v ohmech</source>
        <translation>R1 [Ohm]: the upper resistor, from the input to the output, in ohms</translation>
    </message>
    <message>
        <source>R2 [Ohm]: dolní odpor, z výstupu na zem, v ohmech</source>
        <translation>R2 [Ohm]: the lower resistor, from the output to ground, in ohms</translation>
    </message>
    <message>
        <source>I1 [A]: proud horním odporem R1, v ampérech</source>
        <translation>I1 [A]: the current through R1, the upper resistor, in amperes</translation>
    </message>
    <message>
        <source>I2 [A]: proud dolním odporem R2, v ampérech</source>
        <translation>I2 [A]: the current through R2, the lower resistor, in amperes</translation>
    </message>
    <message>
        <source>Chyba UOUT [%]: o kolik procent se UOUT korig liší od UOUT</source>
        <translation>Error Vout [%]: how far Vout corr. lies from UOUT, in percent</translation>
    </message>
    <message>
        <source>Rozdíl UOUT [V]: UOUT korig minus UOUT, ve voltech</source>
        <translation>Diff. Vout [V]: Vout corr. minus UOUT, in volts</translation>
    </message>
    <message>
        <source>Rozdíl UIN [V]: UIN korig minus UIN, ve voltech</source>
        <translation>Diff. Vin [V]: Vin corr. minus UIN, in volts</translation>
    </message>
    <message>
        <source>UIN: vstupní napětí, při kterém dělič dává zadané UOUT, ve voltech</source>
        <translation>UIN: the input voltage at which the divider gives the UOUT entered, in volts</translation>
    </message>
    <message>
        <source>UOUT: napětí na výstupu děliče, ve voltech</source>
        <translation>UOUT: the output voltage of the divider, in volts</translation>
    </message>
    <message>
        <source>UOUT: výstupní napětí, které dělič s těmito hodnotami dává, ve voltech</source>
        <translation>UOUT: the output voltage the divider gives with these values, in volts</translation>
    </message>
    <message>
        <source>IOUT: proud, který zátěž odebírá z výstupu, v jednotce seznamu vedle</source>
        <translation>IOUT: the current the load draws from the output, in the unit of the list beside it</translation>
    </message>
    <message>
        <source>IOUT: proud, který zátěž odebírá z výstupu, v ampérech</source>
        <translation>IOUT: the current the load draws from the output, in amperes</translation>
    </message>
    <message>
        <source>IIN: proud do vstupu děliče, tedy horním odporem R1, v jednotce seznamu vedle</source>
        <translation>IIN: the current into the divider&apos;s input, the current through R1, in the unit of the list beside it</translation>
    </message>
    <message>
        <source>IIN: proud do vstupu děliče, tedy horním odporem R1, v ampérech</source>
        <translation>IIN: the current into the divider&apos;s input, the current through R1, in amperes</translation>
    </message>
    <message>
        <source>Zatížený dělič: R1 ze vstupu na výstup, R2 z výstupu na zem, zátěž odebírá IOUT, do vstupu teče IIN</source>
        <translation>The loaded divider: R1 from the input to the output, R2 from the output to ground, the load draws IOUT, IIN flows into the input</translation>
    </message>
    <message>
        <source>R1: horní odpor, ze vstupu na výstup, v jednotce seznamu vedle; kód jako 4k7 nese jednotku sám</source>
        <translation>R1: the upper resistor, from the input to the output, in the unit of the list beside it; a code such as 4k7 carries its own unit</translation>
    </message>
    <message>
        <source>R2: dolní odpor, z výstupu na zem, v jednotce seznamu vedle; kód jako 4k7 nese jednotku sám</source>
        <translation>R2: the lower resistor, from the output to ground, in the unit of the list beside it; a code such as 4k7 carries its own unit</translation>
    </message>
    <message>
        <source>Jednotka odporu: R ohmy, k kiloohmy, M megaohmy</source>
        <translation>Unit of the resistor: R ohms, k kilohms, M megohms</translation>
    </message>
    <message>
        <source>Řada: řada normalizovaných hodnot (IEC 60063), kterou tabulka ukazuje</source>
        <translation>Ser.: the series of standard values (IEC 60063) that the table shows</translation>
    </message>
    <message>
        <source>Hodnoty řady v jedné dekádě; v ostatních dekádách jsou tytéž násobené 10, 100, …</source>
        <translation>The values of the series in one decade; the other decades hold the same times 10, 100, …</translation>
    </message>
    <message>
        <source>Hodnota: odpor, který má síť dát, v jednotce seznamu vedle; kód jako 4k7 nebo 0R47 nese jednotku sám</source>
        <translation>Value: the resistance the network should give, in the unit of the list beside it; a code such as 4k7 or 0R47 carries its own unit</translation>
    </message>
    <message>
        <source>Součástek nejvýše: nejvíce odporů, které síť smí mít (1 až 4)</source>
        <translation>Max. parts: the most resistors a network may have (1 to 4)</translation>
    </message>
    <message>
        <source>Vyloučit: hodnoty, které nemáte, oddělené mezerou nebo středníkem (4k7; 10k)</source>
        <translation>Exclude: values you lack, separated by spaces or semicolons (4k7; 10k)</translation>
    </message>
    <message>
        <source>Hledej: nejlepší sériově-paralelní sítě, deset pro každý počet součástek</source>
        <translation>Search: the best series-parallel networks, ten for each count of parts</translation>
    </message>
    <message>
        <source>Řada: řada normalizovaných hodnot v celém rozsahu, nebo „Vlastní…“: vaše hodnoty ze souboru</source>
        <translation>Ser.: a series of standard values over its whole range, or &quot;Own…&quot;: your own values from a file</translation>
    </message>
    <message>
        <source>Soubor vlastních hodnot a kolik hodnot obsahuje</source>
        <translation>The own-values file and how many values it holds</translation>
    </message>
    <message>
        <source>Zapojení: jak jsou odpory spojeny: + v sérii, ∥ paralelně, závorky jako v matematice</source>
        <translation>Network: how the resistors are connected: + in series, ∥ in parallel, brackets as in arithmetic</translation>
    </message>
    <message>
        <source>Výsledek [Ohm]: odpor, který síť dává, v ohmech</source>
        <translation>Result [Ohm]: the resistance the network gives, in ohms</translation>
    </message>
    <message>
        <source>Součástek: kolik odporů síť má</source>
        <translation>Parts: how many resistors the network has</translation>
    </message>
    <message>
        <source>UIN: jmenovité napětí na vstupu děliče, ve voltech</source>
        <translation>UIN: the nominal input voltage of the divider, in volts</translation>
    </message>
    <message>
        <source>Tolerance UIN, ± v procentech</source>
        <translation>Tolerance of UIN, ± in percent</translation>
    </message>
    <message>
        <source>R1: jmenovitý horní odpor, ze vstupu na výstup, v jednotce seznamu vedle; kód jako 4k7 nese jednotku sám</source>
        <translation>R1: the nominal upper resistor, from the input to the output, in the unit of the list beside it; a code such as 4k7 carries its own unit</translation>
    </message>
    <message>
        <source>Tolerance R1, ± v procentech</source>
        <translation>Tolerance of R1, ± in percent</translation>
    </message>
    <message>
        <source>R2: jmenovitý dolní odpor, z výstupu na zem, v jednotce seznamu vedle; kód jako 4k7 nese jednotku sám</source>
        <translation>R2: the nominal lower resistor, from the output to ground, in the unit of the list beside it; a code such as 4k7 carries its own unit</translation>
    </message>
    <message>
        <source>Tolerance R2, ± v procentech</source>
        <translation>Tolerance of R2, ± in percent</translation>
    </message>
    <message>
        <source>IOUT: jmenovitý proud, který zátěž odebírá z výstupu, v jednotce seznamu vedle</source>
        <translation>IOUT: the nominal current the load draws from the output, in the unit of the list beside it</translation>
    </message>
    <message>
        <source>Tolerance IOUT, ± v procentech</source>
        <translation>Tolerance of IOUT, ± in percent</translation>
    </message>
    <message>
        <source>Řada: obvyklá tolerance odporů dané řady; nastaví tolerance R1 i R2</source>
        <translation>Series: the usual tolerance of the resistors of a series; sets the tolerances of R1 and R2</translation>
    </message>
    <message>
        <source>Rozdělení: jak se hodnoty součástek rozptylují v mezích tolerance (pro Monte Carlo)</source>
        <translation>Distrib.: how the parts&apos; values spread within their tolerances (for Monte Carlo)</translation>
    </message>
    <message>
        <source>UOUT od: dolní mez okna výstupního napětí, ve voltech</source>
        <translation>Window: the lower limit of the output voltage&apos;s window, in volts</translation>
    </message>
    <message>
        <source>do: horní mez okna výstupního napětí, ve voltech</source>
        <translation>to: the upper limit of the output voltage&apos;s window, in volts</translation>
    </message>
    <message>
        <source>Meze výstupního napětí podle tří metod</source>
        <translation>The limits of the output voltage by three methods</translation>
    </message>
    <message>
        <source>Podíl vzorků Monte Carlo, jejichž UOUT leží v okně, v procentech</source>
        <translation>The share of the Monte Carlo samples whose UOUT lies inside the window, in percent</translation>
    </message>
    <message>
        <source>Proč nelze počítat</source>
        <translation>Why nothing can be computed</translation>
    </message>
    <message>
        <source>Metoda: jak jsou meze spočteny</source>
        <translation>Method: how the limits are computed</translation>
    </message>
    <message>
        <source>Min [V]: nejnižší výstupní napětí podle metody, ve voltech</source>
        <translation>Min [V]: the lowest output voltage by the method, in volts</translation>
    </message>
    <message>
        <source>Jmenovitě [V]: výstupní napětí se všemi součástkami na jmenovité hodnotě, ve voltech</source>
        <translation>Nominal [V]: the output voltage with every part at its nominal value, in volts</translation>
    </message>
    <message>
        <source>Max [V]: nejvyšší výstupní napětí podle metody, ve voltech</source>
        <translation>Max [V]: the highest output voltage by the method, in volts</translation>
    </message>
    <message>
        <source>Odchylka [%]: o kolik procent leží Min nebo Max od jmenovité hodnoty, vzdálenější z obou</source>
        <translation>Deviation [%]: how far Min or Max lies from the nominal output, the farther of the two, in percent</translation>
    </message>
    <message>
        <source>Histogram 100 000 vzorků Monte Carlo, jmenovité výstupní napětí a meze nejhoršího případu</source>
        <translation>Histogram of the 100 000 Monte Carlo samples, the nominal output voltage and the worst-case limits</translation>
    </message>
    <message>
        <source>veličina</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>není konečné číslo: %1</source>
        <translation>not a finite number: %1</translation>
    </message>
    <message>
        <source>Volba %1 je zadána dvakrát</source>
        <translation>The option %1 is given twice</translation>
    </message>
    <message>
        <source>%1: chybí %2</source>
        <translation>%1: %2 missing</translation>
    </message>
    <message>
        <source>jazyk musí být cs nebo en, ne „%1“</source>
        <translation>the language must be cs or en, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>desetinný oddělovač musí být „.“ nebo „,“, ne „%1“</source>
        <translation>the decimal separator must be &quot;.&quot; or &quot;,&quot;, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>násobitel</source>
        <translation>multiplier</translation>
    </message>
    <message>
        <source>jednotka</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>%1 nebo %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 musí být %2, ne %3</source>
        <translation>the %1 must be %2, not %3</translation>
    </message>
    <message>
        <source>řada</source>
        <translation>series</translation>
    </message>
    <message>
        <source>musí být celé číslo od %1 do %2, ne %3</source>
        <translation>must be a whole number from %1 to %2, not %3</translation>
    </message>
    <message>
        <source>Chybí příkaz</source>
        <translation>A subcommand is required</translation>
    </message>
    <message>
        <source>Neznámý příkaz: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>Chybí %1</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>Nečekaný argument: %1</source>
        <translation>The following argument was not expected: %1</translation>
    </message>
    <message>
        <source>Nečekané argumenty: %1</source>
        <translation>The following arguments were not expected: %1</translation>
    </message>
    <message>
        <source>%1: příliš mnoho hodnot</source>
        <translation>%1: too many values</translation>
    </message>
    <message>
        <source>%1: chybí hodnota</source>
        <translation>%1: a value is missing</translation>
    </message>
    <message>
        <source>%1 nelze zadat spolu s %2</source>
        <translation>%1 excludes %2</translation>
    </message>
    <message>
        <source>%1: nelze přečíst %2</source>
        <translation>%1: cannot read %2</translation>
    </message>
    <message>
        <source>Nápovědu vypíše volba --help.</source>
        <translation>Run with --help for more information.</translation>
    </message>
    <message>
        <source>odpor</source>
        <translation>resistor</translation>
    </message>
    <message>
        <source>dekáda musí být pořadí položky 0..8, ne %1</source>
        <translation>the decade must be an item index 0..8, not %1</translation>
    </message>
    <message>
        <source>název souboru je prázdný</source>
        <translation>the file name is empty</translation>
    </message>
    <message>
        <source>rozdělení</source>
        <translation>distribution</translation>
    </message>
    <message>
        <source>výstup je otevřen jen pro čtení</source>
        <translation>the output is open for reading only</translation>
    </message>
    <message>
        <source>Uložit jako CSV</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Soubory CSV (*.csv);;Všechny soubory (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit: %2</source>
        <translation>The file %1 cannot be saved: %2</translation>
    </message>
    <message>
        <source>Kopírovat vše</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Uložit jako CSV…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Řádek %1 souboru má čárku mezi číslicemi: %2. Desetinnou značkou je tečka nebo písmeno kódu (4.7k nebo 4k7), hodnoty oddělte mezerou, středníkem nebo „, “.</source>
        <translation>Line %1 of the file has a comma between digits: %2. The decimal mark is a point or the letter of a code (4.7k or 4k7); separate values with a space, a semicolon or “, ”.</translation>
    </message>
    <message>
        <source>Zatížený dělič</source>
        <translation>Loaded divider</translation>
    </message>
    <message>
        <source>Dělič do zátěže RL</source>
        <translation>Divider into load RL</translation>
    </message>
    <message>
        <source>Regulátor, VREF na FB</source>
        <translation>Regulator, VREF at FB</translation>
    </message>
    <message>
        <source>Regulátor, VREF mezi OUT a ADJ</source>
        <translation>Regulator, VREF OUT–ADJ</translation>
    </message>
    <message>
        <source>Tolerance %1 musí být od 0 % do 100 %.</source>
        <translation>The tolerance of %1 must be from 0 % to 100 %.</translation>
    </message>
    <message>
        <source>Monte Carlo 99,73 %</source>
        <translation>Monte Carlo 99.73 %</translation>
    </message>
    <message>
        <source>Dvojic zasahujících okno: %1</source>
        <translation>Pairs touching the window: %1</translation>
    </message>
    <message>
        <source>Žádná dvojice nemá proud I1 v zadaných mezích.</source>
        <translation>No pair has its current I1 within the bounds.</translation>
    </message>
    <message>
        <source>Okna nedosáhne žádná dvojice: UOUT vychází nejvýše %1 V.</source>
        <translation>No pair reaches the window: UOUT is at most %1 V.</translation>
    </message>
    <message>
        <source>Okna nedosáhne žádná dvojice: UOUT vychází nejméně %1 V.</source>
        <translation>No pair reaches the window: UOUT is at least %1 V.</translation>
    </message>
    <message>
        <source>Okno leží mezi tím, co dávají sousední dvojice řady: žádná ho nezasáhne.</source>
        <translation>The window lies between what neighbouring pairs of the series give: none touches it.</translation>
    </message>
    <message>
        <source>Výtěžnost [%]</source>
        <translation>Yield [%]</translation>
    </message>
    <message>
        <source>Stačí [%]</source>
        <translation>Enough [%]</translation>
    </message>
    <message>
        <source>%1 není číslo.</source>
        <translation>%1 is not a number.</translation>
    </message>
    <message>
        <source>Tolerance %1</source>
        <translation>Tolerance of %1</translation>
    </message>
    <message>
        <source>Odpor RL musí být větší než 0.</source>
        <translation>Resistance RL must be greater than 0.</translation>
    </message>
    <message>
        <source>UOUT od</source>
        <translation>Window from</translation>
    </message>
    <message>
        <source>UOUT do</source>
        <translation>Window to</translation>
    </message>
    <message>
        <source>Okno UOUT: hodnota „od“ musí být menší než hodnota „do“.</source>
        <translation>UOUT window: the lower bound must be less than the upper one.</translation>
    </message>
    <message>
        <source>I1 od</source>
        <translation>I1 from</translation>
    </message>
    <message>
        <source>I1 do</source>
        <translation>I1 to</translation>
    </message>
    <message>
        <source>Meze proudu I1 nesmějí být záporné.</source>
        <translation>The bounds of the current I1 must not be negative.</translation>
    </message>
    <message>
        <source>Proud I1: hodnota „od“ nesmí být větší než hodnota „do“.</source>
        <translation>Current I1: the lower bound must not be greater than the upper one.</translation>
    </message>
    <message>
        <source>zapojení</source>
        <translation>circuit</translation>
    </message>
    <message>
        <source>zapojení %1 takový vstup nemá</source>
        <translation>the circuit %1 has no such input</translation>
    </message>
    <message>
        <source>zapojení %1 ho potřebuje</source>
        <translation>the circuit %1 needs it</translation>
    </message>
    <message>
        <source>zadejte --series %1 nebo --values %2</source>
        <translation>give --series %1 or --values %2</translation>
    </message>
    <message>
        <source>třída tolerance</source>
        <translation>tolerance class</translation>
    </message>
    <message>
        <source>Vyberte síť v tabulce</source>
        <translation>Select a network in the table</translation>
    </message>
    <message>
        <source>Zapojení…</source>
        <translation>Network…</translation>
    </message>
    <message>
        <source>Zapojení sítě</source>
        <translation>Network diagram</translation>
    </message>
    <message>
        <source>Kopírovat obrázek</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Zapojení sítě vybrané v tabulce; místní nabídka ho zkopíruje jako obrázek</source>
        <translation>The network selected in the table; its context menu copies it as a picture</translation>
    </message>
    <message>
        <source>ohmira: nenalezen žádný displej; bez něj pracuje ohmira-cli</source>
        <translation>ohmira: no display found; ohmira-cli works without one</translation>
    </message>
    <message>
        <source>Ohmira: kalkulačka pro práci se standardními hodnotami odporů</source>
        <translation>Ohmira: a calculator for work with standard resistor values</translation>
    </message>
    <message>
        <source>Vypíše tuto nápovědu</source>
        <translation>Prints this help</translation>
    </message>
    <message>
        <source>Jazyk okna: cs nebo en; bez volby jazyk plochy nebo ten, který zvolila tato volba naposledy</source>
        <translation>The window&apos;s language: cs or en; without this option the desktop&apos;s, or the one this option chose last</translation>
    </message>
    <message>
        <source>Začne jako poprvé: zapomene zapamatované vstupy, kartu, okno a jazyk</source>
        <translation>Starts as the first time: forgets the remembered inputs, tab, window and language</translation>
    </message>
    <message>
        <source>Vypíše verzi</source>
        <translation>Prints the version</translation>
    </message>
    <message>
        <source>Volby Qt (-platform, -style, -geometry …) platí také. Bez grafického prostředí pracuje ohmira-cli.</source>
        <translation>Qt&apos;s own options (-platform, -style, -geometry …) work too. Without a desktop, use ohmira-cli.</translation>
    </message>
    <message>
        <source>Sítě, nejlepší první pro každý počet součástek; + v sérii, ∥ paralelně. Ve větším okně se vybraná síť kreslí vedle tabulky; dvojklik nebo „Zapojení…“ v místní nabídce ji ukáže v okně</source>
        <translation>The networks, best first for each count of parts; + in series, ∥ in parallel. A larger window draws the selected network beside the table; a double click or “Network…” in the context menu shows it in a window</translation>
    </message>
    <message>
        <source>Rozdíl [Ohm]: výsledek sítě minus hledaná hodnota, v ohmech</source>
        <translation>Difference [Ohm]: the network&apos;s result minus the wanted value, in ohms</translation>
    </message>
    <message>
        <source>Vypíše hodnoty v inženýrském zápisu (4k70, 12u3, 47m5)</source>
        <translation>Print values in engineering notation (4k70, 12u3, 47m5)</translation>
    </message>
    <message>
        <source>Veličina hodnot, v ohmech, ampérech nebo voltech</source>
        <translation>The quantity of the values, in ohms, amperes or volts</translation>
    </message>
    <message>
        <source>Čísla, jak je čte pole, s kterýmkoli desetinným oddělovačem: 4.7e-9, -1500, 3,3; odpor také jako kód odporu, např. 4k7</source>
        <translation>Numbers as a field reads them, with either decimal separator: 4.7e-9, -1500, 3,3; a resistance also as a resistor code such as 4k7</translation>
    </message>
    <message>
        <source>Jazyk výstupu: cs (výchozí) nebo en</source>
        <translation>The language of the output: cs (default) or en</translation>
    </message>
    <message>
        <source>Použití</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>VOLBY</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>PŘÍKAZ</source>
        <translation>SUBCOMMAND</translation>
    </message>
    <message>
        <source>PŘÍKAZY</source>
        <translation>SUBCOMMANDS</translation>
    </message>
    <message>
        <source>Argumenty</source>
        <translation>Positionals</translation>
    </message>
    <message>
        <source>POVINNÉ</source>
        <translation>REQUIRED</translation>
    </message>
    <message>
        <source>Vyžaduje</source>
        <translation>Needs</translation>
    </message>
    <message>
        <source>Vylučuje</source>
        <translation>Excludes</translation>
    </message>
    <message>
        <source>Příkazy</source>
        <translation>Subcommands</translation>
    </message>
    <message>
        <source>Volby</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Vypíše tuto nápovědu a skončí</source>
        <translation>Print this help message and exit</translation>
    </message>
    <message>
        <source>Zastoupí desetinný oddělovač místního nastavení (výchozí: ten systémový)</source>
        <translation>Stands in for the decimal separator of the regional settings (default: the system&apos;s)</translation>
    </message>
    <message>
        <source>Ohmira: standardní hodnoty odporů z příkazového řádku</source>
        <translation>Ohmira: standard resistor values from the terminal</translation>
    </message>
    <message>
        <source>v ohmech</source>
        <translation>in ohms</translation>
    </message>
    <message>
        <source>v kiloohmech</source>
        <translation>in kilohms</translation>
    </message>
    <message>
        <source>v megaohmech</source>
        <translation>in megohms</translation>
    </message>
    <message>
        <source>v nanoampérech</source>
        <translation>in nanoamperes</translation>
    </message>
    <message>
        <source>v mikroampérech</source>
        <translation>in microamperes</translation>
    </message>
    <message>
        <source>v miliampérech</source>
        <translation>in milliamperes</translation>
    </message>
    <message>
        <source>v ampérech</source>
        <translation>in amperes</translation>
    </message>
    <message>
        <source>%1 (výchozí %2)</source>
        <translation>%1 (default %2)</translation>
    </message>
    <message>
        <source>%1, pokud nenásleduje %2 %3</source>
        <translation>%1 unless a %2 %3 follows</translation>
    </message>
    <message>
        <source>%1; kód odporu jako 4k7 nebo 0R47 nese násobitel sám</source>
        <translation>%1, or a resistor code such as 4k7 or 0R47 in its own</translation>
    </message>
    <message>
        <source>%1; lze zadat vícekrát</source>
        <translation>%1; may be given again</translation>
    </message>
    <message>
        <source>%1 (%2 až %3)</source>
        <translation>%1 (%2 to %3)</translation>
    </message>
    <message>
        <source>%1 (%2 až %3, výchozí %4)</source>
        <translation>%1 (%2 to %3, default %4)</translation>
    </message>
    <message>
        <source>%1 (bez výchozí hodnoty)</source>
        <translation>%1 (default none)</translation>
    </message>
    <message>
        <source>HODNOTA</source>
        <translation>VALUE</translation>
    </message>
    <message>
        <source>NÁZEV</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SOUBOR</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>POŘADÍ</source>
        <translation>INDEX</translation>
    </message>
    <message>
        <source>OD DO</source>
        <translation>LO HI</translation>
    </message>
    <message>
        <source>JEDNOTKA</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>Zapojení: zatížený dělič, dělič do zátěže RL, regulátor s referencí na FB nebo mezi OUT a ADJ</source>
        <translation>The circuit: a loaded divider, a divider into a load resistor, a regulator with its reference at FB or between OUT and ADJ</translation>
    </message>
    <message>
        <source>Najde dvojice standardních odporů v sérii nebo paralelně, které dají hledanou hodnotu</source>
        <translation>Find pairs of standard resistors in series or in parallel that make a wanted value</translation>
    </message>
    <message>
        <source>Hledaná hodnota, jak se píše: číslo s kterýmkoli desetinným oddělovačem nebo kód odporu jako 4k7, který nese násobitel sám</source>
        <translation>The wanted value as typed: a number with either decimal separator or a resistor code such as 4k7, which carries its own multiplier</translation>
    </message>
    <message>
        <source>Násobitel hodnoty</source>
        <translation>The multiplier of the value</translation>
    </message>
    <message>
        <source>Řada obou odporů</source>
        <translation>The series of both resistors</translation>
    </message>
    <message>
        <source>Známý odpor, ke kterému se hledá jen partner</source>
        <translation>A known resistor, whose partner alone is searched</translation>
    </message>
    <message>
        <source>Navrhne zatížený dělič napětí jako karta „%1“</source>
        <translation>Design a loaded voltage divider as the &quot;%1&quot; tab does</translation>
    </message>
    <message>
        <source>Text pole UIN, ve voltech</source>
        <translation>UIN field text, in volts</translation>
    </message>
    <message>
        <source>Text pole UOUT, ve voltech</source>
        <translation>UOUT field text, in volts</translation>
    </message>
    <message>
        <source>Text pole IOUT, proud zátěže</source>
        <translation>IOUT field text, the load current</translation>
    </message>
    <message>
        <source>Řada R1 a R2</source>
        <translation>The series of R1 and R2</translation>
    </message>
    <message>
        <source>Zadaný odpor a jeho hodnota</source>
        <translation>A given resistor and its value</translation>
    </message>
    <message>
        <source>Odpor z jedné dekády, podle pořadí položky v seznamu, 0 až 8: 0 je 0R1 - 1R, 1 je 1R - 10R a tak dál po 7, 1M - 10M; 8 je 10M a víc</source>
        <translation>A resistor from one decade, by its item in the list, 0 to 8: 0 is 0R1 - 1R, 1 is 1R - 10R, and so on to 7, 1M - 10M; 8 is 10M and up</translation>
    </message>
    <message>
        <source>Největší proud odporem R1, který návrh smí odebírat, jak ho bere „%1“; prázdný text je bez omezení</source>
        <translation>The largest current through R1 that a design may draw, as &quot;%1&quot; takes it; an empty text is no limit</translation>
    </message>
    <message>
        <source>Potom sestaví přesný odpor ze dvou standardních jako „%1“, hledaných v řadě návrhu bez známého odporu</source>
        <translation>Then build the exact resistor from two standard ones as &quot;%1&quot; does, searched in the design&apos;s series with no known resistor</translation>
    </message>
    <message>
        <source>Spustí jednu kalkulačku karty „%1“ a vypíše její dva výsledky</source>
        <translation>Run one calculator of the &quot;%1&quot; tab and print its two result labels</translation>
    </message>
    <message>
        <source>Číslo skupiny kalkulačky</source>
        <translation>The number of the calculator&apos;s group box</translation>
    </message>
    <message>
        <source>Text pole zadaného napětí, ve voltech: UIN nebo UOUT podle skupiny</source>
        <translation>The given voltage&apos;s field text, in volts: UIN or UOUT as the group says</translation>
    </message>
    <message>
        <source>Text pole R1</source>
        <translation>R1 field text</translation>
    </message>
    <message>
        <source>Text pole R2</source>
        <translation>R2 field text</translation>
    </message>
    <message>
        <source>Text pole zadaného proudu: IOUT nebo IIN podle skupiny</source>
        <translation>The given current&apos;s field text: IOUT or IIN as the group says</translation>
    </message>
    <message>
        <source>Dvojice standardních odporů, se kterými výstup zapojení zůstane v okně na nejvíce deskách, jak je najde karta „Výtěžnost“</source>
        <translation>The standard pairs that keep a circuit&apos;s output inside its window on the most boards, as the yield tab finds them</translation>
    </message>
    <message>
        <source>Vypisovaná řada</source>
        <translation>The series</translation>
    </message>
    <message>
        <source>Vypíše řadu normalizovaných hodnot, jak ji ukazuje karta „Odporové řady“</source>
        <translation>Print a preferred-value series as the series tab shows it</translation>
    </message>
    <message>
        <source>Najde nejlepší sítě z jednoho až čtyř standardních odporů pro hledanou hodnotu</source>
        <translation>Find the best networks of one to four standard resistors for a wanted value</translation>
    </message>
    <message>
        <source>Hledaná hodnota, jak se píše: číslo s kterýmkoli desetinným oddělovačem nebo kód odporu jako 4k7</source>
        <translation>The wanted value as typed: a number with either decimal separator or a resistor code such as 4k7</translation>
    </message>
    <message>
        <source>Násobitel prostého čísla</source>
        <translation>The multiplier of a plain number</translation>
    </message>
    <message>
        <source>Řada součástek</source>
        <translation>The series of the parts</translation>
    </message>
    <message>
        <source>Textový soubor vlastních hodnot</source>
        <translation>A text file of own values</translation>
    </message>
    <message>
        <source>Nejvýše tolik odporů</source>
        <translation>At most this many resistors</translation>
    </message>
    <message>
        <source>Nejlepších sítí pro každý počet odporů</source>
        <translation>The best networks of each count of resistors</translation>
    </message>
    <message>
        <source>Hodnota, která se nemá použít, číslo nebo kód odporu</source>
        <translation>A value not to use, a number or a resistor code</translation>
    </message>
    <message>
        <source>Kam až se výstup zapojení pohne se skutečnými součástkami, jak ukazuje karta „Tolerance“</source>
        <translation>How far a circuit&apos;s output moves with real parts, as the &quot;Tolerance&quot; tab shows it</translation>
    </message>
    <message>
        <source>Text pole UIN, ve voltech (divider, rload)</source>
        <translation>UIN field text, in volts (divider, rload)</translation>
    </message>
    <message>
        <source>Text pole VREF, ve voltech (feedback, adjust)</source>
        <translation>VREF field text, in volts (feedback, adjust)</translation>
    </message>
    <message>
        <source>Text pole IOUT, proud zátěže (divider)</source>
        <translation>IOUT field text, the load current (divider)</translation>
    </message>
    <message>
        <source>Text pole proudu pinu: do FB (feedback), z ADJ (adjust)</source>
        <translation>The pin current&apos;s field text: into FB (feedback), out of ADJ (adjust)</translation>
    </message>
    <message>
        <source>1; s --series tolerance řady</source>
        <translation>1; with --series the series&apos; preset</translation>
    </message>
    <message>
        <source>Tolerance UIN v procentech</source>
        <translation>UIN tolerance in percent</translation>
    </message>
    <message>
        <source>Tolerance VREF v procentech</source>
        <translation>VREF tolerance in percent</translation>
    </message>
    <message>
        <source>Tolerance R1 v procentech</source>
        <translation>R1 tolerance in percent</translation>
    </message>
    <message>
        <source>Tolerance R2 v procentech</source>
        <translation>R2 tolerance in percent</translation>
    </message>
    <message>
        <source>Tolerance IOUT v procentech</source>
        <translation>IOUT tolerance in percent</translation>
    </message>
    <message>
        <source>Tolerance proudu pinu v procentech, nejvýše 100</source>
        <translation>The pin current&apos;s tolerance in percent, up to 100</translation>
    </message>
    <message>
        <source>Tolerance RL v procentech</source>
        <translation>RL tolerance in percent</translation>
    </message>
    <message>
        <source>Oba odpory dostanou toleranci této řady</source>
        <translation>Both resistors get the tolerance of this series</translation>
    </message>
    <message>
        <source>Rozdělení vzorků Monte Carlo</source>
        <translation>The distribution of the Monte Carlo draws</translation>
    </message>
    <message>
        <source>Vzorků Monte Carlo</source>
        <translation>Monte Carlo samples</translation>
    </message>
    <message>
        <source>Semínko generátoru Monte Carlo</source>
        <translation>Monte Carlo seed</translation>
    </message>
    <message>
        <source>Okno UOUT ve voltech: od a do</source>
        <translation>A window for UOUT, in volts: od and do</translation>
    </message>
    <message>
        <source>Výtěžnost</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>Zapojení:</source>
        <translation>Circuit:</translation>
    </message>
    <message>
        <source>Zapojení: zatížený dělič, dělič do zátěže RL, nebo zpětná vazba regulátoru; R1 je vždy horní odpor, R2 dolní</source>
        <translation>Circuit: a loaded divider, a divider into a load RL, or a regulator&apos;s feedback; R1 is always the upper resistor, R2 the lower one</translation>
    </message>
    <message>
        <source>RL: odpor zátěže z výstupu na zem, v jednotce seznamu vedle; kód jako 4k7 nese jednotku sám</source>
        <translation>RL: the load resistor from the output to ground, in the unit of the list beside it; a code such as 4k7 carries its own unit</translation>
    </message>
    <message>
        <source>Tolerance RL, ± v procentech</source>
        <translation>Tolerance of RL, ± in percent</translation>
    </message>
    <message>
        <source>Zapojení: R1 horní odpor, R2 dolní</source>
        <translation>The circuit: R1 the upper resistor, R2 the lower one</translation>
    </message>
    <message>
        <source>UIN nebo VREF: jmenovité vstupní nebo referenční napětí, ve voltech</source>
        <translation>UIN or VREF: the nominal input or reference voltage, in volts</translation>
    </message>
    <message>
        <source>Tolerance napětí, ± v procentech</source>
        <translation>Tolerance of the voltage, ± in percent</translation>
    </message>
    <message>
        <source>IOUT: proud odebíraný z výstupu; IFB: proud do vývodu FB; IADJ: proud z vývodu ADJ; v jednotce seznamu vedle</source>
        <translation>IOUT: the current drawn from the output; IFB: the current into the FB pin; IADJ: the current out of the ADJ pin; in the unit of the list beside it</translation>
    </message>
    <message>
        <source>Tolerance proudu, ± v procentech, nejvýše 100 (50 nA ± 100 % je 0 až 100 nA)</source>
        <translation>Tolerance of the current, ± in percent, at most 100 (50 nA ± 100 % is 0 to 100 nA)</translation>
    </message>
    <message>
        <source>Tolerance R1 a R2, ± v procentech: třída odporů, které použijete</source>
        <translation>Tolerance of R1 and R2, ± in percent: the class of the resistors you will use</translation>
    </message>
    <message>
        <source>Rozdělení: normální (σ třetina tolerance, oříznuté na toleranci) nebo rovnoměrné, pro všechny vstupy</source>
        <translation>Distribution: normal (σ a third of the tolerance, cut at the tolerance) or uniform, for every input</translation>
    </message>
    <message>
        <source>I1 od: nejmenší proud odporem R1 při jmenovitých hodnotách (smí zůstat prázdné)</source>
        <translation>I1 from: the least current through R1 at nominal values (may stay empty)</translation>
    </message>
    <message>
        <source>do: největší proud odporem R1 při jmenovitých hodnotách (smí zůstat prázdné)</source>
        <translation>to: the largest current through R1 at nominal values (may stay empty)</translation>
    </message>
    <message>
        <source>Jednotka proudu I1: n nanoampéry, u mikroampéry, m miliampéry, A ampéry</source>
        <translation>Unit of I1: n nanoamperes, u microamperes, m milliamperes, A amperes</translation>
    </message>
    <message>
        <source>Hledej: sto dvojic řady, které udrží výstup v okně na nejvíce deskách</source>
        <translation>Search: the hundred pairs of the series that keep the output in its window on the most boards</translation>
    </message>
    <message>
        <source>Kolik dvojic zasahuje okno, nebo proč žádná; zda výsledky patří k zadání na obrazovce</source>
        <translation>How many pairs touch the window, or why none does; whether the results belong to the inputs on screen</translation>
    </message>
    <message>
        <source>Dvojice, nejvyšší výtěžnost první; dvojklik nebo místní nabídka otevře dvojici na kartě Tolerance</source>
        <translation>The pairs, highest yield first; a double-click or the context menu opens a pair on the Tolerance tab</translation>
    </message>
    <message>
        <source>R1 [Ohm]: horní odpor</source>
        <translation>R1 [Ohm]: the upper resistor</translation>
    </message>
    <message>
        <source>R2 [Ohm]: dolní odpor</source>
        <translation>R2 [Ohm]: the lower resistor</translation>
    </message>
    <message>
        <source>UOUT [V]: výstupní napětí při jmenovitých hodnotách</source>
        <translation>UOUT [V]: the output voltage at nominal values</translation>
    </message>
    <message>
        <source>Min [V]: nejnižší výstupní napětí v mezích všech tolerancí</source>
        <translation>Min [V]: the lowest output voltage within every tolerance</translation>
    </message>
    <message>
        <source>Max [V]: nejvyšší výstupní napětí v mezích všech tolerancí</source>
        <translation>Max [V]: the highest output voltage within every tolerance</translation>
    </message>
    <message>
        <source>Výtěžnost [%]: podíl desek, na nichž UOUT leží v okně, spočtený přesně; 100 jen tehdy, leží-li v okně i Min a Max</source>
        <translation>Yield [%]: the share of boards whose UOUT lies in the window, computed exactly; 100 only when Min and Max lie in it too</translation>
    </message>
    <message>
        <source>Stačí [%]: nejvolnější třída odporů, s níž Min a Max leží v okně; NA, nestačí-li ani 0,1 %</source>
        <translation>Enough [%]: the loosest class of resistors with which Min and Max lie in the window; NA when even 0.1 % is not enough</translation>
    </message>
    <message>
        <source>I1 [A]: proud odporem R1 při jmenovitých hodnotách</source>
        <translation>I1 [A]: the current through R1 at nominal values</translation>
    </message>
    <message>
        <source>P1 [W]: výkon v R1 při jmenovitých hodnotách</source>
        <translation>P1 [W]: the power in R1 at nominal values</translation>
    </message>
    <message>
        <source>P2 [W]: výkon v R2 při jmenovitých hodnotách</source>
        <translation>P2 [W]: the power in R2 at nominal values</translation>
    </message>
    <message>
        <source>R1, R2 ±</source>
        <translation>R1, R2 ±</translation>
    </message>
    <message>
        <source>I1 od:</source>
        <translation>I1 from:</translation>
    </message>
    <message>
        <source>Text pole RL, odpor zátěže (rload)</source>
        <translation>RL field text, the load resistor (rload)</translation>
    </message>
    <message>
        <source>Tolerance R1 a R2 v procentech</source>
        <translation>The tolerance of R1 and R2 in percent</translation>
    </message>
    <message>
        <source>Řada R1 a R2 v celém rozsahu</source>
        <translation>The series of R1 and R2 over its whole range</translation>
    </message>
    <message>
        <source>Meze |I1|, proudu odporem R1 při jmenovitých hodnotách, v jednotce n, u, m nebo A; kterákoli mez smí být &apos;&apos; (výchozí &apos;&apos; 10 m)</source>
        <translation>Bounds of |I1|, the current through R1 at nominal values, in the unit n, u, m or A; either bound may be &apos;&apos; (default &apos;&apos; 10 m)</translation>
    </message>
    <message>
        <source>Rozdělení každého vstupu</source>
        <translation>The distribution of every input</translation>
    </message>
    <message>
        <source>Vypsaných nejlepších dvojic</source>
        <translation>The best pairs shown</translation>
    </message>
</context>
</TS>
