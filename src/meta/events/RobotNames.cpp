// The display names of simulated opponents: first names and nicknames in Latin and Cyrillic letters, a few without
// letters, 1 to 16 characters each, separated by ",". They are split as they are: blanks at an end stay, and a name
// that appears twice is drawn twice as often.
#include "meta/events/Robot.h"

namespace vr {

extern const char* const kRobotNames;
// The compiler joins the pieces into one text, so each piece except the last has to end with its
// own comma: without the one after "Quinn" the list would hold a single name "QuinnRosa". A comma
// cannot be part of a name. RobotNameU::NameList splits the text once, on first use, so it has to
// stay constant. Editing the list leaves existing saved robots alone, since a robot stores its
// name, but it shifts the chances of new draws. The pointer is set before any code runs and can be
// used during start-up.
const char* const kRobotNames =
    "Anna,Bella,Chloe,Daisy,Emma,Flora,Grace,Hazel,Ivy,Jade,Kira,Luna,Mia,Nora,Olive,Pia,Quinn,"
    "Rosa,Sofia,Tess,Uma,Vera,Willa,Xena,Yara,Zoe,Amelie,Beatrix,Camille,Delphine,Elodie,Fleur,"
    "Giselle,Hannah,Ines,Juliette,Klara,Lena,Margot,Nina,Odette,Paula,Romy,Sabine,Talia,Ursula,"
    "Viola,Wanda,Yvette,Zelda,Lily,Ella,Ava,Isla,Ruby,Evie,Poppy,Millie,Lola,Layla,Freya,Alice,"
    "Sienna,Maisie,Esme,Matilda,Eliza,Violet,Imogen,Phoebe,Marta,Greta,Ilse,Heidi,Jana,Petra,"
    "Lucia,Carmen,Elena,Ines,Noemi,Chiara,Giulia,Aurora,Bianca,Silvia,Paola,Marisol,Lupe,Rocio,"
    "Leo,Max,Sam,Ben,Noah,Liam,Oscar,Hugo,Felix,Theo,Jack,Finn,Luca,Milo,Otto,Jonas,Elias,Emil,"
    "Arlo,Ezra,Kitty,Bubbles,Sugarplum,Cupcake,Pixie,Twinkle,Moonbeam,Sunny,Cherry,Peaches,"
    "Honey,Candy,Velvet,Satin,Silk,Ribbon,Lace,Button,Starlight,Glimmer,Sparkle,Dazzle,Rosebud,"
    "Tulip,Lotus,Marigold,Jasmine,Magnolia,Lilac,Clover,Maple,Willow,Juniper,Mimi,Lulu,Gigi,"
    "Coco,Fifi,Bibi,Nana,Kiki,Zuzu,Dodo,Mary Ann,Anne Marie,Lady Jo,Miss Daisy,Big Ben,"
    "Little Bo,Rose Red,Sweet Pea,Mme Lou,Sir Max,Lucy99,Kate07,Emmy2000,Sara_21,Nika88,Tom1,"
    "Dora12,Ana2,Bea3,Liv4u,Zoe007, Mila, Ola,Rina ,Tia ,Anna,Emma,Mia,Luna,Zoe,Sofia,Leo,Max,"
    "Kitty,Coco,J,Q,Al,Bo,Ed,Jo,Vi,Xi,Annabelle Rose,Genevieve,Seraphina,Evangeline,Clementine,"
    "Anastasia,Josephine,Florentina,Maximiliana,Wilhelmina,Roxy,Trixie,Dixie,Goldie,Misty,"
    "Dusty,Foxy,Ginger,Pepper,Minty,Jelly,Mochi,Taffy,Toffee,Fudge,Praline,Brulee,Macaron,"
    "Meringue,Sorbet,Анна,Мария,Елена,Ольга,Наталья,Татьяна,"
    "Ирина,Светлана,Юлия,Дарья,Алина,Ксения,Полина,"
    "Вера,Надежда,Любовь,Софья,Варвара,Алиса,Ева,"
    "Милана,Виктория,Екатерина,Анастасия,Кристина,"
    "Марина,Галина,Людмила,Зоя,Нина,Лариса,Жанна,Инна,"
    "Яна,Злата,Мирослава,Ульяна,Таисия,Василиса,"
    "Арина,Саша,Маша,Даша,Катя,Настя,Оля,Лена,Таня,"
    "Света,Юля,Ира,Аня,Лиза,Соня,Ника,Лера,Вика,Люба,"
    "Надя,Женя,Иван,Пётр,Алексей,Дмитрий,Сергей,"
    "Андрей,Максим,Артём,Никита,Егор,Лев,Марк,Тимур,"
    "Глеб,Кирилл,Зайка,Солнышко,Ласточка,Звёздочка,"
    "Конфетка,Пчёлка,Рыбка,Малинка,Вишенка,Ромашка,"
    "Анна Мария,Мила Роуз,Баба Катя,Тётя Валя,Маша 2010,"
    "Катя99,Лиса7,Оля_12, Даша,Ника ,Анна,Маша,Катя,Лиза,"
    "Зайка,Аня Ann,Мила Mila,Kate Катя,Я,Ю,Ли,777,2024,12345,0_0,^_^,*,++,"
    "...";

}  // namespace vr
