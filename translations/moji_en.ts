<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>Assignment</name>
    <message>
        <source>先生の課題</source>
        <translation>Teacher&apos;s Assignment</translation>
    </message>
    <message>
        <source>先生の課題が届きました。スタート › 先生の課題 から始められます。</source>
        <translation>Your teacher has set an assignment. Start it with Start › Teacher&apos;s Assignment.</translation>
    </message>
</context>
<context>
    <name>AssignmentDialog</name>
    <message>
        <source>課題を出す</source>
        <translation>Set Assignment</translation>
    </message>
    <message>
        <source>番号の盤面</source>
        <translation>A numbered board</translation>
    </message>
    <message>
        <source>クラスの復習の盤面</source>
        <translation>The class&apos;s review board</translation>
    </message>
    <message>
        <source>新しい番号</source>
        <translation>A new number</translation>
    </message>
    <message>
        <source>解ける盤面だけ</source>
        <translation>Clearable boards only</translation>
    </message>
    <message>
        <source>クラスにまだ間違いがないので、復習の盤面は配れません。</source>
        <translation>The class has made no mistakes yet, so there is no review board to deal.</translation>
    </message>
    <message>
        <source>クラスに多い間違い：%1</source>
        <translation>The class&apos;s commonest mistakes: %1</translation>
    </message>
    <message>
        <source>今日のこの時刻まで</source>
        <translation>Until this time today</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>式の形</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>盤面番号</source>
        <translation>Board number</translation>
    </message>
    <message>
        <source>期限</source>
        <translation>Until</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>期限には今より後の時刻を入れてください。</source>
        <translation>Enter a time later than now.</translation>
    </message>
</context>
<context>
    <name>BlockButton</name>
    <message>
        <source>式</source>
        <translation>expression</translation>
    </message>
    <message>
        <source>式、ヒント</source>
        <translation>expression, hint</translation>
    </message>
    <message>
        <source>式、選択中</source>
        <translation>expression, selected</translation>
    </message>
    <message>
        <source>式、選択中、ヒント</source>
        <translation>expression, selected, hint</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>answer</translation>
    </message>
    <message>
        <source>答え、ヒント</source>
        <translation>answer, hint</translation>
    </message>
    <message>
        <source>答え、選択中</source>
        <translation>answer, selected</translation>
    </message>
    <message>
        <source>答え、選択中、ヒント</source>
        <translation>answer, selected, hint</translation>
    </message>
</context>
<context>
    <name>BoardNumber</name>
    <message>
        <source>No.%1</source>
        <translation>No.%1</translation>
    </message>
    <message>
        <source>&#x3000;No.%1</source>
        <translation> No.%1</translation>
    </message>
    <message>
        <source>&#x3000;復習</source>
        <translation> Review</translation>
    </message>
    <message>
        <source>復習の盤面なので順位には入りません</source>
        <translation>Not ranked: a review board</translation>
    </message>
    <message>
        <source>&#x3000;課題</source>
        <translation> Assignment</translation>
    </message>
</context>
<context>
    <name>BoardNumberDialog</name>
    <message>
        <source>番号で開始</source>
        <translation>Start by Number</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>盤面の番号（1～999999）</source>
        <translation>Board number (1–999999)</translation>
    </message>
    <message>
        <source>1 から 999999 までの番号を入れてください。</source>
        <translation>Type a number from 1 to 999999.</translation>
    </message>
</context>
<context>
    <name>ClassAssignment</name>
    <message>
        <source>%1 には課題を出せません。課題のフォルダー %2 がありません。管理者に作ってもらってください：install -d -m 2775 -o root -g %3 %2</source>
        <translation>No assignment can be set in %1: the assignment folder %2 does not exist. Ask the administrator to make it: install -d -m 2775 -o root -g %3 %2</translation>
    </message>
    <message>
        <source>先生のグループ</source>
        <translation>teachers-group</translation>
    </message>
    <message>
        <source>%1 には課題を出せません。課題のフォルダー %2 に書き込めません。クラスのフォルダーのグループに入っているか確かめてください。</source>
        <translation>No assignment can be set in %1: the assignment folder %2 cannot be written. Check that you belong to the class folder&apos;s group.</translation>
    </message>
    <message>
        <source>%1 には課題を出せません。ディスクがいっぱいです。</source>
        <translation>No assignment can be set in %1: the disk is full.</translation>
    </message>
    <message>
        <source>%1 には課題を出せません（%2）。</source>
        <translation>No assignment can be set in %1 (%2).</translation>
    </message>
    <message>
        <source>課題のフォルダー %1 は、クラスのフォルダーのグループのものではないか、だれでも書き込めるので、生徒のゲームは課題を使いません（%2 のフォルダーです）。</source>
        <translation>The assignment folder %1 is not the class folder&apos;s group&apos;s, or anyone may write it, so the pupils&apos; games do not use the assignment (the folder is %2&apos;s).</translation>
    </message>
    <message>
        <source>%1 はふつうのファイルではないので、生徒のゲームは課題を使いません。</source>
        <translation>%1 is not a regular file, so the pupils&apos; games do not use the assignment.</translation>
    </message>
    <message>
        <source>%1 は %2 が作ったファイルで、先生のものではないので、生徒のゲームは課題を使いません。</source>
        <translation>%1 was made by %2, not by a teacher, so the pupils&apos; games do not use the assignment.</translation>
    </message>
    <message>
        <source>%1 はだれでも書き換えられるので、生徒のゲームは課題を使いません（%2 のファイルです）。</source>
        <translation>Anyone may change %1, so the pupils&apos; games do not use the assignment (the file is %2&apos;s).</translation>
    </message>
    <message>
        <source>%1 は大きすぎるので、生徒のゲームは課題を読みません（%2 のファイルです）。</source>
        <translation>%1 is too large, so the pupils&apos; games do not read the assignment (the file is %2&apos;s).</translation>
    </message>
    <message>
        <source>%1 は壊れているので、生徒のゲームは課題を使いません（%2 のファイルです）。</source>
        <translation>%1 is damaged, so the pupils&apos; games do not use the assignment (the file is %2&apos;s).</translation>
    </message>
    <message>
        <source>%1 はこのゲームより新しい版の課題なので、生徒のゲームは使いません（%2 のファイルです）。</source>
        <translation>%1 was made by a newer version of the game, so the pupils&apos; games do not use it (the file is %2&apos;s).</translation>
    </message>
    <message>
        <source>%1 を読めないので、課題を使いません。</source>
        <translation>%1 cannot be read, so the assignment is not used.</translation>
    </message>
    <message>
        <source>盤面番号 %1</source>
        <translation>board %1</translation>
    </message>
    <message>
        <source>クラスの復習の盤面（%1）</source>
        <translation>the class&apos;s review board (%1)</translation>
    </message>
    <message>
        <source>解ける盤面だけ</source>
        <translation>Clearable boards only</translation>
    </message>
    <message>
        <source>%1 まで</source>
        <translation>until %1</translation>
    </message>
    <message>
        <source>・</source>
        <translation> · </translation>
    </message>
    <message>
        <source>課題は出ていません。</source>
        <translation>No assignment is set.</translation>
    </message>
    <message>
        <source>クラスのフォルダー %1 に届かないので、課題がわかりません。</source>
        <translation>The class folder %1 cannot be reached, so the assignment is not known.</translation>
    </message>
    <message>
        <source>課題の期限が過ぎました：%1</source>
        <translation>The assignment&apos;s time is over: %1</translation>
    </message>
    <message>
        <source>課題：%1</source>
        <translation>Assignment: %1</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ClassAssignmentView</name>
    <message>
        <source>%1 人が始め、%2 人がクリアしました。</source>
        <translation>%1 started, %2 cleared.</translation>
    </message>
    <message>
        <source>いま出ている課題はありません。</source>
        <translation>No assignment is in force.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ClassReach</name>
    <message>
        <source>クラスの記録</source>
        <translation>Class record</translation>
    </message>
    <message>
        <source>クラスのフォルダーに届きません。記録は届くようになってから写します。</source>
        <translation>The class folder cannot be reached. Your record will be copied there once it can be.</translation>
    </message>
    <message>
        <source>ほかの人がクラスのフォルダーにあなたの名前のファイルを置きましたが、記録は先生に届いています。先生に知らせてください。</source>
        <translation>Someone else has put a file under your name in the class folder; your games still reach your teacher. Please tell your teacher.</translation>
    </message>
</context>
<context>
    <name>ClassTable</name>
    <message>
        <source>盤面番号</source>
        <translation>Board number</translation>
    </message>
    <message>
        <source>使った</source>
        <translation>used</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Cleared</translation>
    </message>
    <message>
        <source>7日間の分</source>
        <translation>Minutes in 7 days</translation>
    </message>
    <message>
        <source>100組あたりの間違い</source>
        <translation>Mistakes per 100 pairs</translation>
    </message>
    <message>
        <source>多い誤り</source>
        <translation>Commonest error</translation>
    </message>
    <message>
        <source>苦手な種類</source>
        <translation>Weakest kind</translation>
    </message>
    <message>
        <source>最後のゲーム</source>
        <translation>Last game</translation>
    </message>
    <message>
        <source>終わり方</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>秒数</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>間違い</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>１つ前</source>
        <translation>Undos</translation>
    </message>
    <message>
        <source>サーチ</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>式</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>誤り</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>壊れています。</source>
        <translation>It is damaged.</translation>
    </message>
    <message>
        <source>記録のファイルではありません。</source>
        <translation>It is not a record file.</translation>
    </message>
    <message>
        <source>リンクです。</source>
        <translation>It is a link.</translation>
    </message>
    <message>
        <source>ふつうのファイルではありません。</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>このゲームより新しい版のファイルです。</source>
        <translation>It was made by a newer version of the game.</translation>
    </message>
    <message>
        <source>いま書き込まれています。</source>
        <translation>It is being written right now.</translation>
    </message>
    <message>
        <source>読むことが許されていません。</source>
        <translation>You may not read it.</translation>
    </message>
    <message>
        <source>クラス</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>理由</source>
        <translation>Reason</translation>
    </message>
    <message numerus="yes">
        <source>…ほかに %n 個のファイル</source>
        <translation>
            <numerusform>… and %n more file</numerusform>
            <numerusform>… and %n more files</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 が作ったファイルで、名前の人のものではありません。</source>
        <translation>Made by %1, not by the pupil it is named for.</translation>
    </message>
    <message>
        <source>ゲームが書く記録のつくりではありません。</source>
        <translation>It is not laid out as the game writes its records.</translation>
    </message>
    <message>
        <source>ゲームが書くことのない値があります。</source>
        <translation>It holds values the game never writes.</translation>
    </message>
    <message>
        <source>大きすぎるので読みません。</source>
        <translation>It is too large to be read.</translation>
    </message>
    <message>
        <source>読むのに時間がかかりすぎます。</source>
        <translation>It takes too long to read.</translation>
    </message>
    <message>
        <source>%1 が作ったファイルで、生徒の記録ではありません。</source>
        <translation>Made by %1; it is no pupil&apos;s record.</translation>
    </message>
    <message>
        <source>同類項</source>
        <translation>like terms</translation>
    </message>
    <message>
        <source>同類項（負の数）</source>
        <translation>like terms (neg.)</translation>
    </message>
    <message>
        <source>定数項つき</source>
        <translation>constant</translation>
    </message>
    <message>
        <source>定数項つき（負の数）</source>
        <translation>constant (neg.)</translation>
    </message>
    <message>
        <source>かけ算</source>
        <translation>products</translation>
    </message>
    <message>
        <source>かけ算（負の数）</source>
        <translation>products (neg.)</translation>
    </message>
    <message>
        <source>わり算</source>
        <translation>quotients</translation>
    </message>
    <message>
        <source>わり算（負の数）</source>
        <translation>quotients (neg.)</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>読めなかったファイル</source>
        <translation>Files that could not be read</translation>
    </message>
    <message>
        <source>クラスの記録</source>
        <translation>Class record</translation>
    </message>
    <message>
        <source>種類ごとの正しく選んだ割合</source>
        <translation>Share of right picks by kind</translation>
    </message>
    <message>
        <source>クラスでよく間違える式</source>
        <translation>Expressions the class misses most</translation>
    </message>
    <message>
        <source>盤面番号</source>
        <translation>Board number</translation>
    </message>
    <message>
        <source>書き出す…</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>クラスのフォルダー %1 を読めません。</source>
        <translation>Cannot read the class folder %1.</translation>
    </message>
    <message>
        <source>クラスの記録を書き出す</source>
        <translation>Export the class record</translation>
    </message>
    <message>
        <source>印刷できませんでした。%1</source>
        <translation>Could not print. %1</translation>
    </message>
    <message>
        <source>クラスの誤り</source>
        <translation>Errors in the class</translation>
    </message>
    <message>
        <source>すべてのクラス</source>
        <translation>All classes</translation>
    </message>
    <message>
        <source>読み込み中です（%1 / %2 ファイル）…</source>
        <translation>Reading (%1 of %2 files)…</translation>
    </message>
    <message>
        <source>クラスのフォルダーをまだ読み終わっていません。読み終わってから、もう一度選んでください。</source>
        <translation>The class folder is not read to the end yet. Choose this again once it is.</translation>
    </message>
    <message>
        <source>クラスのフォルダーを読めないので、記録がありません。</source>
        <translation>The class folder cannot be read, so there is no record.</translation>
    </message>
    <message>
        <source>間違えた式はまだありません。</source>
        <translation>No expression has been missed yet.</translation>
    </message>
    <message>
        <source>同じ盤面での競争（盤面番号 %1）</source>
        <translation>A race on one board (board number %1)</translation>
    </message>
    <message>
        <source>この盤面のゲームはまだありません。</source>
        <translation>No game has been played on this board yet.</translation>
    </message>
    <message>
        <source>同じ盤面での競争</source>
        <translation>Race on one board</translation>
    </message>
    <message>
        <source>課題</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>課題を出す…</source>
        <translation>Set Assignment...</translation>
    </message>
    <message>
        <source>課題を取り消す</source>
        <translation>Withdraw Assignment</translation>
    </message>
    <message>
        <source>どちらのファイルも前のままです。</source>
        <translation>Both files are as they were.</translation>
    </message>
</context>
<context>
    <name>CompanionWindows</name>
    <message>
        <source>学習の記録の画面を開けません。%1 を読み込めませんでした（%2）。ゲームを入れ直してください。</source>
        <translation>The learning record&apos;s window cannot be opened: %1 could not be loaded (%2). Please install the game again.</translation>
    </message>
    <message>
        <source>使い方を開けません。%1 を読み込めませんでした（%2）。ゲームを入れ直してください。</source>
        <translation>How to Use cannot be opened: %1 could not be loaded (%2). Please install the game again.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>もうできません</source>
        <translation>No more moves.</translation>
    </message>
    <message>
        <source>ダメ</source>
        <translation>Stuck</translation>
    </message>
    <message>
        <source>おめでとう</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>いい</source>
        <translation>Well done</translation>
    </message>
</context>
<context>
    <name>ExportFlow</name>
    <message>
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>次のファイルはもうあります。置き換えますか？</source>
        <comment>several files</comment>
        <translation>These files already exist. Replace them?</translation>
    </message>
    <message>
        <source>次のファイルはもうあります。置き換えますか？</source>
        <translation>This file already exists. Replace it?</translation>
    </message>
    <message>
        <source>次のファイルに書き出しました。</source>
        <translation>Saved as:</translation>
    </message>
    <message>
        <source>書き出したファイル：</source>
        <translation>Saved:</translation>
    </message>
    <message>
        <source>書き出せなかったファイル：</source>
        <translation>Not saved:</translation>
    </message>
    <message>
        <source>前のままのファイル：</source>
        <translation>Unchanged:</translation>
    </message>
</context>
<context>
    <name>ExpressionKinds</name>
    <message>
        <source>同類項</source>
        <translation>like terms</translation>
    </message>
    <message>
        <source>同類項（負の数）</source>
        <translation>like terms, negative numbers</translation>
    </message>
    <message>
        <source>定数項つき</source>
        <translation>with a constant</translation>
    </message>
    <message>
        <source>定数項つき（負の数）</source>
        <translation>with a constant, negative numbers</translation>
    </message>
    <message>
        <source>かけ算</source>
        <translation>multiplication</translation>
    </message>
    <message>
        <source>かけ算（負の数）</source>
        <translation>multiplication, negative numbers</translation>
    </message>
    <message>
        <source>わり算</source>
        <translation>division</translation>
    </message>
    <message>
        <source>わり算（負の数）</source>
        <translation>division, negative numbers</translation>
    </message>
</context>
<context>
    <name>GameRecorder</name>
    <message>
        <source>学習の記録</source>
        <translation>Learning record</translation>
    </message>
    <message>
        <source>学習の記録のファイルが壊れていたので、別の名前で残し、新しい記録を始めました。</source>
        <translation>The learning record&apos;s file was damaged. It was kept under another name and a new record was started.</translation>
    </message>
    <message>
        <source>学習の記録を残せません。%1</source>
        <translation>The learning record cannot be kept. %1</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>クリア</source>
        <translation>cleared</translation>
    </message>
    <message>
        <source>行き詰まり</source>
        <translation>stuck</translation>
    </message>
    <message>
        <source>新しい盤面で中断</source>
        <translation>given up for a new board</translation>
    </message>
    <message>
        <source>終了で中断</source>
        <translation>given up by closing the game</translation>
    </message>
    <message>
        <source>組ではない</source>
        <translation>not a pair</translation>
    </message>
    <message>
        <source>並んでいない</source>
        <translation>not in line</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>interrupted</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&#x3000;文字の式とその計算結果（答え）のブロックを探し、それぞれクリックして消すゲームです。ブロックは、同じ列同士、同じ行同士か、斜めに接しているものしか、消すことはできません。</source>
        <translation>Find an expression and the block with its result (the answer), and click both to erase them. Two blocks can only be erased when they share a column or a row, or touch diagonally.</translation>
    </message>
    <message>
        <source>&#x3000;文字の式の計算が暗算で速くできるようになる「学習ソフト」です。自分の力にあったレベルからはじめ上級を目指しましょう。また、初級から上級で、サーチを使わず速くクリアすると、名前が残せます。</source>
        <translation>A learning program for working out letter expressions quickly in your head. Start at a level that suits you and aim for Hard. From Easy up, a fast clear without Hint lets you leave your name.</translation>
    </message>
    <message>
        <source>&#x3000;レベルは、「練習」「初級」「中級」「上級」とあります。式の形は「-3x+2x」「5x+7-3x」「2x×3」「12x÷3」「すべて」を選択できます。便利な機能として、同じ画面を繰り返す「再開」、消せるブロックを表示させる「サーチ」、１つ前に消したブロックを元に戻す「１つ前」があります。</source>
        <translation>The levels are Practice, Easy, Normal and Hard; the forms of expression are -3x+2x, 5x+7-3x, 2x×3, 12x÷3 and All. Handy tools: Restart plays the same board again, Hint shows blocks you can erase, and Undo brings back the blocks you erased last.</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Velmora&#x3000;Tarnel</source>
        <translation>Velmora Tarnel</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>ゲーム番号</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>開始日時</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>式の形</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>盤面番号</source>
        <translation>Board number</translation>
    </message>
    <message>
        <source>解ける盤面だけ</source>
        <translation>Clearable boards only</translation>
    </message>
    <message>
        <source>秒数</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>終わり方</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>サーチ</source>
        <translation>Search used</translation>
    </message>
    <message>
        <source>間違いを知らせる</source>
        <translation>Mistakes explained</translation>
    </message>
    <message>
        <source>１つ前</source>
        <translation>Undos</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Restarts</translation>
    </message>
    <message>
        <source>手数</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>順位に入った</source>
        <translation>Ranked</translation>
    </message>
    <message>
        <source>手</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>１つ目</source>
        <translation>First block</translation>
    </message>
    <message>
        <source>１つ目の答え</source>
        <translation>First block&apos;s answer</translation>
    </message>
    <message>
        <source>２つ目</source>
        <translation>Second block</translation>
    </message>
    <message>
        <source>２つ目の答え</source>
        <translation>Second block&apos;s answer</translation>
    </message>
    <message>
        <source>理由</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>書き込みが許されていません。</source>
        <translation>Writing there is not permitted.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>フォルダーがありません。</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>書き込めない場所です。</source>
        <translation>The place cannot be written to.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>A folder of that name is in the way.</translation>
    </message>
    <message>
        <source>ほかの利用者のファイルです。</source>
        <translation>It belongs to another user.</translation>
    </message>
    <message>
        <source>モードのコード</source>
        <translation>Mode code</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>誤りのコード</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>誤り</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>式の種類のコード</source>
        <translation>Kind code</translation>
    </message>
    <message>
        <source>式の種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>式</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>復習</source>
        <translation>review</translation>
    </message>
</context>
<context>
    <name>KindTable</name>
    <message>
        <source>式の種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>取った組</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>間違い</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>よくある誤り</source>
        <translation>Commonest error</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>箱</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>復習の日</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>today</translation>
    </message>
    <message>
        <source>M月d日</source>
        <translation>MMM d</translation>
    </message>
</context>
<context>
    <name>LoadedPrinter</name>
    <message>
        <source>%1 を読み込めませんでした（%2）。ゲームを入れ直してください。</source>
        <translation>%1 could not be loaded (%2). Please install the game again.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>一覧</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>解ける盤面だけ</source>
        <translation>Clearable boards only</translation>
    </message>
    <message>
        <source>式の形</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>サーチ</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>１つ前</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>How to Use</translation>
    </message>
    <message>
        <source>番号で開始…</source>
        <translation>Start by Number...</translation>
    </message>
    <message>
        <source>学習の記録…</source>
        <translation>Learning Record...</translation>
    </message>
    <message>
        <source>間違いを知らせる</source>
        <translation>Explain mistakes</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>復習</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>クラスの記録…</source>
        <translation>Class Record...</translation>
    </message>
    <message>
        <source>練習プリント…</source>
        <translation>Practice Sheet...</translation>
    </message>
    <message>
        <source>先生の課題</source>
        <translation>Teacher&apos;s Assignment</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>スタート：%1</source>
        <translation>Start %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>式の形</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Velmora&#x3000;文字の式(Orvane)</source>
        <translation>Velmora Letter Expressions (Orvane)</translation>
    </message>
</context>
<context>
    <name>ManualPages</name>
    <message>
        <source>使い方のページがありません。</source>
        <translation>It holds no pages of How to Use.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>ja</source>
        <comment>the folder of the manual&apos;s pages in this translation&apos;s language</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>How to Use</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>進む</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>MistakeFeedback</name>
    <message>
        <source>並んでいません</source>
        <translation>They are not in line</translation>
    </message>
    <message>
        <source>%1 と %2 はどちらも答えです</source>
        <translation>%1 and %2 are both answers</translation>
    </message>
    <message>
        <source>間違いを知らせたので順位には入りません</source>
        <translation>Not ranked: mistakes were explained</translation>
    </message>
    <message>
        <source>%1 は %2、%3 ではありません（%4）</source>
        <translation>%1 is %2, not %3 (%4)</translation>
    </message>
    <message>
        <source>どちらも式です（%1 は %2）</source>
        <translation>Both are expressions (%1 is %2)</translation>
    </message>
    <message>
        <source>どちらも式です（%1 は %2、%3 は %4）</source>
        <translation>Both are expressions (%1 is %2, %3 is %4)</translation>
    </message>
    <message>
        <source>どちらも答えの %1 です</source>
        <translation>Both are the answer %1</translation>
    </message>
    <message>
        <source>%1・%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 は %2 ですが、この二つは組になりません</source>
        <translation>%1 is %2, but these two do not go together</translation>
    </message>
    <message>
        <source>%1 は %2 ですが、この %2 は %3 の答えです</source>
        <translation>%1 is %2, but this %2 goes with %3</translation>
    </message>
    <message>
        <source>%1 は %2、%3 ではありません（この二つは組になりません）</source>
        <translation>%1 is %2, not %3 (these two do not go together)</translation>
    </message>
    <message>
        <source>%1 は %2、%3 ではありません（%3 は %4 の答え）</source>
        <translation>%1 is %2, not %3 (%3 goes with %4)</translation>
    </message>
</context>
<context>
    <name>PauseCover</name>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>続ける</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>PickErrors</name>
    <message>
        <source>並んでいない</source>
        <translation>not in line</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>sign</translation>
    </message>
    <message>
        <source>定数項</source>
        <translation>constant term</translation>
    </message>
    <message>
        <source>計算の種類</source>
        <translation>wrong operation</translation>
    </message>
    <message>
        <source>同類項</source>
        <translation>combining like terms</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>other</translation>
    </message>
</context>
<context>
    <name>PluginLoader</name>
    <message>
        <source>求めるプラグインではありません。</source>
        <translation>It is not the plugin needed.</translation>
    </message>
</context>
<context>
    <name>PracticeSheet</name>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>式</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>学習の記録を読めないので、練習プリントを作れません。%1</source>
        <translation>The practice sheet cannot be made because the learning record cannot be read. %1</translation>
    </message>
    <message>
        <source>まだ間違えた式がないので、練習プリントはありません。</source>
        <translation>No expression has been missed yet, so there is no practice sheet.</translation>
    </message>
    <message>
        <source>練習プリントを印刷できませんでした。%1</source>
        <translation>The practice sheet could not be printed. %1</translation>
    </message>
    <message>
        <source>yyyy年M月d日</source>
        <translation>MMMM d, yyyy</translation>
    </message>
    <message>
        <source>名前：%1&#x3000;&#x3000;日付：%2</source>
        <translation>Name: %1    Date: %2</translation>
    </message>
    <message>
        <source>練習プリント</source>
        <translation>Practice sheet</translation>
    </message>
    <message>
        <source>練習プリントの答え</source>
        <translation>Practice sheet: answers</translation>
    </message>
</context>
<context>
    <name>PrintingPlugin</name>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>次のファイルに書き込めません（%1）。</source>
        <translation>The following file cannot be written (%1).</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。</source>
        <translation>No printer was found.</translation>
    </message>
    <message>
        <source>プリンター %1 に送れませんでした。</source>
        <translation>The document could not be sent to the printer %1.</translation>
    </message>
    <message>
        <source>次のファイルに書き込めませんでした。</source>
        <translation>The following file could not be written.</translation>
    </message>
</context>
<context>
    <name>RecordProblem</name>
    <message>
        <source>ほかのゲームが記録を書き込んでいます。</source>
        <translation>Another game is writing the record.</translation>
    </message>
    <message>
        <source>%1 はふつうのファイルではありません。</source>
        <translation>%1 is not an ordinary file.</translation>
    </message>
    <message>
        <source>%1 はほかの利用者のファイルです。</source>
        <translation>%1 belongs to another user.</translation>
    </message>
    <message>
        <source>フォルダー %1 に書き込めません。</source>
        <translation>The folder %1 cannot be written to.</translation>
    </message>
    <message>
        <source>%1 に書き込めません。</source>
        <translation>%1 cannot be written to.</translation>
    </message>
    <message>
        <source>%1 はこのゲームより新しい版で作られたので、そのままにしてあります。</source>
        <translation>%1 was made by a newer version of the game and has been left as it is.</translation>
    </message>
    <message>
        <source>%1 は壊れていて、別の名前にすることもできなかったので、そのままにしてあります。</source>
        <translation>%1 is damaged and could not be renamed either, so it has been left as it is.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>%1 を使えません（%2）。</source>
        <translation>%1 cannot be used (%2).</translation>
    </message>
    <message>
        <source>%1 はファイルサーバーにあり、ほかのプログラムがそこでは安全でないやり方で開いているので、書き込めません。ほかのコンピューターのゲームを閉じてください。</source>
        <translation>%1 is on a file server, and another program has it open in a way that is not safe there, so it cannot be written. Close the game on the other computer.</translation>
    </message>
    <message>
        <source>%1 はファイルサーバーにあり、ほかのコンピューターのゲームが使っているので、このゲームの記録は残せません。ほかのコンピューターのゲームを閉じてください。</source>
        <translation>%1 is on a file server and a game on another computer is using it, so this game&apos;s record cannot be kept. Close the game on the other computer.</translation>
    </message>
    <message>
        <source>%1 が応答しません。ファイルサーバーが遅いか、止まっています。</source>
        <translation>%1 does not answer. The file server is slow or has stopped.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>成績一覧</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>級</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>法</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>１</source>
        <translation> 1</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>あなたの記録</source>
        <translation>Your best</translation>
    </message>
    <message>
        <source>今回の記録</source>
        <translation>This game</translation>
    </message>
    <message>
        <source>&#x3000;１番です。名前を入力して下さい。</source>
        <translation> Place 1! Please enter your name.</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>結果一覧</source>
        <translation>Results</translation>
    </message>
    <message>
        <source> %1番です。名前を入力して下さい。</source>
        <translation> Place %1! Please enter your name.</translation>
    </message>
    <message>
        <source>ここです！</source>
        <translation>That&apos;s you!</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>成績一覧の名前と時間を消去しますか？</source>
        <translation>Erase every name and time in the ranking?</translation>
    </message>
    <message>
        <source>記録を保存できませんでした。
%1</source>
        <translation>The result could not be saved.
%1</translation>
    </message>
    <message>
        <source>ファイルに書き込めません。</source>
        <translation>The file cannot be written.</translation>
    </message>
    <message>
        <source>フォルダーに書き込めません。</source>
        <translation>The folder cannot be written.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>ほかのゲームが保存中です。</source>
        <translation>Another game is saving.</translation>
    </message>
    <message>
        <source>成績のファイルが普通のファイルではありません。</source>
        <translation>The results file is not an ordinary file.</translation>
    </message>
    <message>
        <source>ファイルの書き込みに失敗しました。</source>
        <translation>Writing the file failed.</translation>
    </message>
    <message>
        <source>成績一覧を消去できませんでした。
%1</source>
        <translation>The ranking could not be reset.
%1</translation>
    </message>
    <message>
        <source>成績のファイルが一部だけ書き換わったままかもしれません。</source>
        <translation>The results file may have been left partly rewritten.</translation>
    </message>
    <message>
        <source>成績一覧を初期化できるのは、成績のファイルの持ち主だけです。</source>
        <translation>Only the owner of the ranking file can reset the ranking.</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>復習</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>今は復習する式がありません。</source>
        <translation>Nothing is due for review right now.</translation>
    </message>
    <message>
        <source>学習の記録を読めないので、復習の盤面を配れません。%1</source>
        <translation>The learning record cannot be read, so no review board can be dealt. %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>学習の記録</source>
        <translation>Learning record</translation>
    </message>
    <message>
        <source>まだ記録がありません。ゲームをすると、ここに成績が残ります。</source>
        <translation>Nothing recorded yet. Your results appear here once you play.</translation>
    </message>
    <message>
        <source>レベルと式の形ごとの成績</source>
        <translation>Results by level and expression form</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>式の形</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Cleared</translation>
    </message>
    <message>
        <source>最速</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>中央値</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>連続（今）</source>
        <translation>Streak</translation>
    </message>
    <message>
        <source>連続（最高）</source>
        <translation>Best streak</translation>
    </message>
    <message>
        <source>よく間違える式</source>
        <translation>Expressions most often wrong</translation>
    </message>
    <message>
        <source>式</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>間違えた回数</source>
        <translation>Times wrong</translation>
    </message>
    <message>
        <source>書き出す…</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>最近のクリア時間</source>
        <translation>Latest clear times</translation>
    </message>
    <message>
        <source>%1・%2 の最近のクリア時間（秒）</source>
        <translation>Latest clear times, %1 · %2 (seconds)</translation>
    </message>
    <message>
        <source>学習の記録を書き出す</source>
        <translation>Export the learning record</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>学習の記録をすべて消去しますか？</source>
        <translation>Erase the whole learning record?</translation>
    </message>
    <message>
        <source>学習の記録を読めません。%1</source>
        <translation>The learning record cannot be read. %1</translation>
    </message>
    <message>
        <source>学習の記録を読めないので、書き出せません。%1</source>
        <translation>The learning record cannot be read, so nothing was saved. %1</translation>
    </message>
    <message>
        <source>学習の記録を消去できませんでした。%1</source>
        <translation>The learning record could not be erased. %1</translation>
    </message>
    <message>
        <source>まだクリアしていません</source>
        <translation>No clears yet</translation>
    </message>
    <message>
        <source>よくある誤り</source>
        <translation>Commonest error</translation>
    </message>
    <message>
        <source>式の種類ごとの成績</source>
        <translation>Results by kind of expression</translation>
    </message>
    <message>
        <source>復習</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>どのファイルも前のままです。</source>
        <translation>Every file is as it was.</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>標準の大きさ</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>全画面</source>
        <translation>Full Screen</translation>
    </message>
</context>
</TS>
