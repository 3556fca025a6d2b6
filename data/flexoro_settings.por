// Flexoro: Einstellungen für die Konjugation portugiesischer Verben
// Flexoro: settings for the conjugation of Portuguese verbs
// Jeder Abschnitt beginnt mit seinem Namen in eckigen Klammern auf einer eigenen Zeile;
// darunter steht ein Infinitiv pro Zeile, klein geschrieben, ohne "se".
// Each section starts with its name in square brackets on a line of its own,
// followed by one infinitive per line, in lower case, without "se".
// Zeilen mit zwei Schrägstrichen sind Kommentare. / Lines with two slashes are comments.
// Höchstens 5000 Einträge pro Abschnitt. / At most 5000 entries per section.

[AR_ACCENT]
// -ar-Verben mit Akzent auf dem letzten Stammvokal in den stammbetonten Formen:
// saudar => saúdo, saúdas, saúda, saúdam; saúde. / -ar verbs with a written accent on the stressed stem.
abaular
ajuizar
amiudar
arcaizar
arruinar
desenraizar
descafeinar
embaular
enraizar
enviuvar
europeizar
faiscar
hebraizar
homogeneizar
judaizar
mobiliar
saudar

[IR_ACCENT]
// -ir-Verben mit Akzent auf dem letzten Stammvokal: proibir => proíbo, proíbes; proíba.
// -ir verbs with a written accent on the stressed stem.
coibir
proibir
reunir

[IAR]
// -iar-Verben mit "ei" in den stammbetonten Formen: odiar => odeio, odeias; odeie.
// -iar verbs that take "ei" where the stem is stressed.
ansiar
incendiar
intermediar
mediar
odiar
remediar

[E_IR_1]
// e => i im Presente (außer nós, vós), im ganzen Conjuntivo Presente und Imperativo:
// agredir => agrido, agrides, agride, agredimos, agredis, agridem.
// e becomes i in every stressed form and in the whole present subjunctive.
agredir
cerzir
denegrir
desprevenir
prevenir
progredir
regredir
transgredir

[E_IR_2]
// e => i nur in der 1. Person Presente, im Conjuntivo Presente und im Imperativo (3. Person, nós):
// servir => sirvo, serves, serve; sirva. / e becomes i in "eu" of the present and in the present subjunctive.
aderir
advertir
aferir
aspergir
assentir
auferir
compelir
competir
conferir
conseguir
consentir
convergir
deferir
desconsentir
desferir
desinvestir
desmentir
despir
desservir
desvestir
diferir
digerir
dissentir
divergir
divertir
expelir
ferir
gerir
impelir
indeferir
inferir
ingerir
inserir
interferir
investir
mentir
perseguir
preferir
pressentir
preterir
proferir
propelir
prosseguir
referir
reflectir
refletir
reinserir
reinvestir
repelir
repetir
ressentir
revestir
seguir
sentir
servir
sugerir
transferir
travestir
vestir

[IR_UO]
// u => o in tu, ele/ela, eles/elas des Presente und im Imperativo (tu):
// subir => subo, sobes, sobe, subimos, subis, sobem. / u becomes o in the stressed forms with e.
acudir
bulir
consumir
cuspir
desentupir
entupir
escapulir
fugir
refugir
rebulir
sacudir
subir
sumir

[TER]
// ter und seine Komposita, konjugiert wie ter: manter => mantenho, manténs, mantém.
// ter and its compounds.
abster
ater
conter
deter
entreter
manter
obter
reter
suster
ter

[UAR]
// -uar-Verben, die im Presente (tu, ele/ela, eles/elas) und im Imperativo (tu) "ú" schreiben.
// Im Portugiesischen bleibt der Akzent bei continuar, atuar, suar usw. ungeschrieben
// (continuo, continuas, continua), deshalb ist die Liste leer.
// -uar verbs written with "ú" in the stressed present forms. Portuguese writes continuar,
// atuar, suar and the like without an accent (continuo, continuas, continua), so the list is empty.

[VER]
// ver und seine Komposita: prever => prevejo, prevês, prevê; previsto.
// prover und desprover nur im Presente, Conjuntivo Presente und Imperativo: provejo; aber provi, provido.
// ver and its compounds. prover and desprover take only the present forms: provejo, provês; proveja;
// their past tenses and participle stay regular (provi, proveu; provido).
antever
desprover
entrever
prever
prover
rever
ver

[VIR]
// vir und seine Komposita: convir => convenho, convéns, convém; convindo.
// vir and its compounds.
advir
antevir
avir
contravir
convir
desavir
entrevir
intervir
provir
sobrevir
vir

[IR_DEFECTIVE]
// -ir-Verben ohne 1. Person Singular im Presente, daher ohne Conjuntivo Presente und ohne die
// Formen des Imperativo, die von ihm kommen: abolir => aboles, abole; nicht abolo, abola.
// -ir verbs without the first person singular of the present, hence without the present subjunctive
// and the imperative forms taken from it: abolir => aboles, abole; no abolo, abola.
abolir
aguerrir
balir
banir
brandir
colorir
demolir
descolorir
eclodir
espavorir
explodir
fremir
fulgir
multicolorir
refulgir

[SEM_PASSIVA]
// Verben ohne persönliches Passiv: ihr Objekt ist kein direktes (agradar a, telefonar a), oder sie haben keines (dormir).
// Mit eingeschaltetem Passiv fragt das Training sie im Aktiv ab, und ihre Tabelle zeigt die Aktivformen.
// Verbs without a personal passive: their object is not a direct one (agradar a, telefonar a), or they have none (dormir).
// With the passive switched on, the training asks them in the active and their table shows the active forms.
// Hilfsverben und Modalverben zuerst / auxiliaries and modal verbs first.
estar
haver
ser
ter
dever
poder
acontecer
adormecer
agradar
almoçar
andar
aparecer
aterrar
bocejar
brigar
brilhar
cair
chegar
chorar
conversar
correr
crescer
cuspir
custar
desaparecer
descansar
descer
desistir
deslizar
dormir
duvidar
emagrecer
encolher
entrar
envelhecer
escapar
espirrar
esquiar
existir
falhar
faltar
feder
ficar
florescer
fugir
gostar
gritar
hesitar
ir
jantar
ladrar
lutar
mentir
morar
morrer
nadar
nascer
ousar
parecer
participar
passear
perecer
pertencer
rastejar
regressar
reinar
relaxar
respirar
rezar
rir
sair
saltar
sangrar
significar
soar
sofrer
sonhar
sorrir
suar
subir
surgir
telefonar
tossir
tremer
tropeçar
valer
velejar
viajar
vir
viver
voar
voltar
// Verben, deren Bedeutung in der Verbliste kein persönliches Passiv hat; eine andere Bedeutung desselben Infinitivs (in Klammern) verliert ihres mit:
// Verbs whose meaning in the verb list has no personal passive; another meaning of the same infinitive (in brackets) loses its passive with it:
// acordar = aufwachen (acordar alguém = wecken) / acordar = wake up (wake someone)
// afundar = sinken (afundar um navio) / afundar = sink (sink a ship)
// atirar em = schießen (atirar uma pedra = werfen) / atirar em = shoot (throw a stone)
// confiar em = vertrauen (confiar algo a alguém = anvertrauen) / confiar em = trust (entrust something to someone)
// mergulhar = tauchen (mergulhar algo = eintauchen) / mergulhar = dive (dip something)
// parar = aufhören (parar o carro) / parar = stop (stop the car)
// partir = abfahren (partir o pão = brechen) / partir = leave (break the bread)
// rebentar = platzen (rebentar um balão) / rebentar = burst (burst a balloon)
// refletir sobre = nachdenken (refletir a luz) / refletir sobre = reflect, think (reflect light)
// trabalhar = arbeiten (trabalhar a madeira) / trabalhar = work (work wood)
acordar
afundar
atirar
confiar
mergulhar
parar
partir
rebentar
refletir
trabalhar
// Verben, die nur in der Bedeutung einer Zeile der Verbliste kein persönliches Passiv haben, mit dem Eintrag einer anderen Sprache in dieser Zeile: voler = fly. In ihren anderen Zeilen behalten sie es, ihre Tabelle zeigt es:
// Verbs without a personal passive only in the meaning of one row of the verb list, with the row's entry of another language: voler = fly. Their other rows keep it, and so does their table:
// agradecer a = danken, die Person ist indirektes Objekt: agradeço-lhe (a ajuda foi agradecida) / agradecer a = thank, the person is an indirect object: agradeço-lhe (the help was appreciated)
agradecer = thank
// responder a = antworten, Objekt indirekt: responder a alguém, à pergunta (responder uma carta ist brasilianisch) / responder a = answer, indirect object: responder a alguém, à pergunta (responder uma carta is Brazilian)
responder = answer
// Mit einem Infinitiv oder der Zeit als Objekt: die Personen des Passivs (sou querido, sou deixado) sind eine andere Bedeutung:
// With an infinitive or time as the object: the persons of the passive (sou querido, sou deixado) are another meaning:
// querer = wollen (sou querido = ich werde geliebt) / querer = want (I am loved)
// recusar = nicht wollen (sou recusado = ich werde abgewiesen) / recusar = be unwilling (I am turned down)
// conseguir = es schaffen (conseguir algo = erlangen) / conseguir = manage (obtain something)
// passar = verbringen, die Zeit (sou passado: vorbeigehen) / passar = spend, time (pass by)
// deixar = lassen (sou deixado = ich werde verlassen) / deixar = let (I am left)
conseguir = manage
deixar = let
passar = spend
querer = want
recusar = be unwilling
// tentar = versuchen (sou tentado = ich werde in Versuchung geführt) / tentar = try (I am tempted)
// esperar = hoffen (sou esperado = ich werde erwartet: warten) / esperar = hope (I am awaited: wait, its own row)
esperar = hope
tentar = try

[SEM_IMPERATIVO]
// Verbos que ninguém pode receber a ordem de fazer (custar, valer, ter fome, parecer, os modais): sem imperativo.
// Cada entrada é o verbo tal como é escrito, também de várias palavras (ter fome, chamar-se).
// Verbs nobody can be ordered to do (cost, be worth, be hungry, seem, the modal verbs): they have no imperative.
// Each entry is the verb as typed whole, also of several words (ter fome, chamar-se).
chamar-se
custar
dever = shall
existir
nascer
parecer
poder
ter fome
ter sede
valer
conter = contain
significar = mean
surgir = arise

[SÓ_TERCEIRA_PESSOA]
// Verbos cujo sentido só tem a terceira pessoa (acontece, acontecem; não "eu aconteço").
// Verbs whose meaning has only the third person: no first and second persons and no imperative ("-").
acontecer
ocorrer = occur

