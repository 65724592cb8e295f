#!/usr/bin/env python3
"""Adds the terms of the reward pop-ups, settings, language picker, name dialog and tips to every
term file under resources/Texts (machine-made translations; English is the reference). Keys a
file already has keep their text."""
import json
import os

KEYS = ["Feature/REWARD_TITLE", "Feature/REWARD_RECEIVED", "Common/DES_CONTINUE", "Common/DES_OK",
        "Common/TITLE_HOME", "Feature/SETTINGS_TITLE", "Feature/SETTINGS_VERSION", "Feature/SETTINGS_MUSIC",
        "Feature/SETTINGS_SOUND", "Feature/SETTINGS_VIBRATION", "Feature/SETTINGS_LANGUAGE",
        "Feature/SETTINGS_CHANGE_NAME", "Feature/USER_PROFILE_USER_NAME", "Feature/USER_PROFILE_NEW_NAME",
        "Feature/USER_PROFILE_ENTER_NAME", "Tips/TIP_0", "Tips/TIP_1", "Tips/TIP_2", "Tips/TIP_3", "Tips/TIP_4"]

T = {
 "English": ["Rewards", "You received", "Continue", "OK", "Home", "Settings", "Version {0}", "Music",
             "Sound effects", "Vibration", "Language", "Change name", "User name", "New name", "Enter your name",
             "Tap the cars whose way out is clear.", "Fill the bus with passengers of its colour.",
             "Boosters help when the parking lot is full.", "Spin the wheel every day for free rewards.",
             "Coins buy boosters in the shop."],
 "Vietnamese": ["Phần thưởng", "Bạn nhận được", "Tiếp tục", "OK", "Trang chủ", "Cài đặt", "Phiên bản {0}",
                "Nhạc", "Hiệu ứng âm thanh", "Rung", "Ngôn ngữ", "Đổi tên", "Tên người chơi", "Tên mới",
                "Nhập tên của bạn", "Chạm vào những xe có lối ra thông thoáng.",
                "Đưa hành khách cùng màu lên xe buýt.", "Vật phẩm hỗ trợ giúp bạn khi bãi đỗ đầy.",
                "Quay vòng quay mỗi ngày để nhận quà miễn phí.", "Dùng xu để mua vật phẩm trong cửa hàng."],
 "Indonesian": ["Hadiah", "Kamu menerima", "Lanjutkan", "OK", "Beranda", "Pengaturan", "Versi {0}", "Musik",
                "Efek suara", "Getaran", "Bahasa", "Ganti nama", "Nama pengguna", "Nama baru", "Masukkan namamu",
                "Ketuk mobil yang jalannya kosong.", "Isi bus dengan penumpang sewarna.",
                "Booster membantu saat parkiran penuh.", "Putar roda setiap hari untuk hadiah gratis.",
                "Koin membeli booster di toko."],
 "Persian": ["جوایز", "دریافت کردید", "ادامه", "باشه", "خانه", "تنظیمات", "نسخه {0}", "موسیقی", "جلوه‌های صوتی",
             "لرزش", "زبان", "تغییر نام", "نام کاربری", "نام جدید", "نام خود را وارد کنید",
             "روی ماشین‌هایی بزنید که راهشان باز است.", "اتوبوس را با مسافران هم‌رنگ پر کنید.",
             "وقتی پارکینگ پر است، تقویت‌کننده‌ها کمک می‌کنند.", "هر روز گردونه را بچرخانید و جایزه بگیرید.",
             "با سکه در فروشگاه تقویت‌کننده بخرید."],
 "Tagal": ["Mga gantimpala", "Natanggap mo", "Magpatuloy", "OK", "Home", "Mga setting", "Bersyon {0}", "Musika",
           "Mga tunog", "Pag-vibrate", "Wika", "Palitan ang pangalan", "Pangalan", "Bagong pangalan",
           "Ilagay ang iyong pangalan", "I-tap ang mga kotseng malinaw ang daan.",
           "Punuin ang bus ng pasaherong kakulay nito.", "Tumutulong ang boosters kapag puno ang paradahan.",
           "Paikutin ang gulong araw-araw para sa libreng gantimpala.", "Bumili ng boosters gamit ang barya."],
 "Arabic": ["المكافآت", "لقد حصلت على", "متابعة", "حسناً", "الرئيسية", "الإعدادات", "الإصدار {0}", "الموسيقى",
            "المؤثرات الصوتية", "الاهتزاز", "اللغة", "تغيير الاسم", "اسم المستخدم", "اسم جديد", "أدخل اسمك",
            "اضغط على السيارات التي طريقها خالٍ.", "املأ الحافلة بركاب من لونها.",
            "المعززات تساعدك عندما يمتلئ الموقف.", "أدر العجلة كل يوم لتحصل على مكافآت مجانية.",
            "اشترِ المعززات بالعملات من المتجر."],
 "Portuguese": ["Recompensas", "Você recebeu", "Continuar", "OK", "Início", "Configurações", "Versão {0}",
                "Música", "Efeitos sonoros", "Vibração", "Idioma", "Mudar nome", "Nome de usuário", "Novo nome",
                "Digite seu nome", "Toque nos carros com a saída livre.", "Encha o ônibus com passageiros da cor dele.",
                "Reforços ajudam quando o estacionamento está cheio.", "Gire a roleta todo dia por prêmios grátis.",
                "Moedas compram reforços na loja."],
 "Gujarati": ["ઇનામો", "તમને મળ્યું", "ચાલુ રાખો", "બરાબર", "હોમ", "સેટિંગ્સ", "આવૃત્તિ {0}", "સંગીત",
              "ધ્વનિ અસરો", "કંપન", "ભાષા", "નામ બદલો", "વપરાશકર્તા નામ", "નવું નામ", "તમારું નામ લખો",
              "જેનો રસ્તો ખાલી છે તે કાર પર ટેપ કરો.", "બસને તેના રંગના મુસાફરોથી ભરો.",
              "પાર્કિંગ ભરાય ત્યારે બૂસ્ટર મદદ કરે છે.", "મફત ઇનામ માટે દરરોજ ચક્ર ફેરવો.",
              "સિક્કાથી દુકાનમાં બૂસ્ટર ખરીદો."],
 "Urdu": ["انعامات", "آپ کو ملا", "جاری رکھیں", "ٹھیک ہے", "ہوم", "ترتیبات", "ورژن {0}", "موسیقی", "صوتی اثرات",
          "ارتعاش", "زبان", "نام تبدیل کریں", "صارف نام", "نیا نام", "اپنا نام درج کریں",
          "ان گاڑیوں پر ٹیپ کریں جن کا راستہ صاف ہو۔", "بس کو اس کے رنگ کے مسافروں سے بھریں۔",
          "پارکنگ بھر جائے تو بوسٹر مدد کرتے ہیں۔", "مفت انعامات کے لیے روزانہ پہیہ گھمائیں۔",
          "سکوں سے دکان میں بوسٹر خریدیں۔"],
 "Japanese": ["報酬", "獲得しました", "続ける", "OK", "ホーム", "設定", "バージョン {0}", "音楽", "効果音", "振動",
              "言語", "名前を変更", "ユーザー名", "新しい名前", "名前を入力してください",
              "出口が空いている車をタップしよう。", "同じ色の乗客をバスに乗せよう。",
              "駐車場がいっぱいになったらブースターを使おう。", "毎日ルーレットを回して無料の報酬をもらおう。",
              "コインでショップのブースターを買えます。"],
 "Korean": ["보상", "받았습니다", "계속", "확인", "홈", "설정", "버전 {0}", "음악", "효과음", "진동", "언어",
            "이름 변경", "사용자 이름", "새 이름", "이름을 입력하세요", "길이 열린 차를 탭하세요.",
            "같은 색 승객으로 버스를 채우세요.", "주차장이 가득 차면 부스터가 도와줘요.",
            "매일 룰렛을 돌려 무료 보상을 받으세요.", "코인으로 상점에서 부스터를 사세요."],
 "Chinese": ["奖励", "你获得了", "继续", "确定", "主页", "设置", "版本 {0}", "音乐", "音效", "振动", "语言",
             "修改名称", "用户名", "新名称", "请输入你的名字", "点击出路畅通的汽车。", "让同色乘客坐满公交车。",
             "停车场满时道具能帮上忙。", "每天转动转盘领取免费奖励。", "用金币在商店购买道具。"],
 "Spanish": ["Recompensas", "Has recibido", "Continuar", "OK", "Inicio", "Ajustes", "Versión {0}", "Música",
             "Efectos de sonido", "Vibración", "Idioma", "Cambiar nombre", "Nombre de usuario", "Nuevo nombre",
             "Escribe tu nombre", "Toca los coches con la salida libre.", "Llena el autobús con pasajeros de su color.",
             "Los potenciadores ayudan cuando el aparcamiento está lleno.",
             "Gira la ruleta cada día para premios gratis.", "Las monedas compran potenciadores en la tienda."],
 "Taiwan": ["獎勵", "你獲得了", "繼續", "確定", "主頁", "設定", "版本 {0}", "音樂", "音效", "震動", "語言",
            "修改名稱", "使用者名稱", "新名稱", "請輸入你的名字", "點擊出路暢通的汽車。", "讓同色乘客坐滿公車。",
            "停車場滿時道具能幫上忙。", "每天轉動轉盤領取免費獎勵。", "用金幣在商店購買道具。"],
 "Thai": ["รางวัล", "คุณได้รับ", "ดำเนินการต่อ", "ตกลง", "หน้าหลัก", "การตั้งค่า", "เวอร์ชัน {0}", "เพลง",
          "เสียงเอฟเฟกต์", "การสั่น", "ภาษา", "เปลี่ยนชื่อ", "ชื่อผู้ใช้", "ชื่อใหม่", "ใส่ชื่อของคุณ",
          "แตะรถที่ทางออกว่าง", "เติมผู้โดยสารสีเดียวกันขึ้นรถบัส", "ตัวช่วยช่วยได้เมื่อที่จอดรถเต็ม",
          "หมุนวงล้อทุกวันเพื่อรับรางวัลฟรี", "ใช้เหรียญซื้อตัวช่วยในร้านค้า"],
 "German": ["Belohnungen", "Du hast erhalten", "Weiter", "OK", "Start", "Einstellungen", "Version {0}", "Musik",
            "Soundeffekte", "Vibration", "Sprache", "Namen ändern", "Benutzername", "Neuer Name",
            "Gib deinen Namen ein", "Tippe auf Autos mit freier Ausfahrt.",
            "Fülle den Bus mit Fahrgästen seiner Farbe.", "Booster helfen, wenn der Parkplatz voll ist.",
            "Dreh jeden Tag das Rad für Gratis-Belohnungen.", "Mit Münzen kaufst du Booster im Shop."],
}

for language, texts in T.items():
    assert len(texts) == len(KEYS), language
    path = os.path.join("resources", "Texts", language + ".json")
    with open(path, encoding="utf-8") as f:
        terms = json.load(f)
    for key, value in zip(KEYS, texts):
        terms.setdefault(key, value)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(terms, f, indent=2, ensure_ascii=False)
        f.write("\n")
