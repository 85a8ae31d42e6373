# The golden LaTeX of gauss in numbers: written by tools/golden-transcripts.py.
args: --numbers --separator . --format latex gauss
stdin:
2,1,5
1,3,10
stdout:
\documentclass[12pt]{article}
\usepackage{cmap}
\usepackage[T2A]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage[russian]{babel}
\usepackage{textcomp}
\usepackage[fleqn]{amsmath}
\setlength{\mathindent}{1em}
\setlength{\parindent}{0pt}
\allowdisplaybreaks
\newcommand{\wordbreak}{\hspace{0pt plus 1fil}\allowbreak\hspace{0pt plus -1fil}}
\begin{document}
\section*{Задание 1. Метод Гаусса}
\[
\left(\begin{array}{rrr}
2 & 1 & 5 \\
1 & 3 & 10
\end{array}\right)
\]
\medskip

\textbf{Прямой ход}

\[
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rr|r}
2.00 & 1.00 & 5.00 \\
0.00 & 2.50 & 7.50
\end{array}\right)
\]
\textbf{Обратный ход}

\[
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rr|r}
2.00 & 0.00 & 2.00 \\
0.00 & 2.50 & 7.50
\end{array}\right)
\]
\textbf{Единичная матрица}

\[
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rr|r}
1.00 & 0.00 & 1.00 \\
0.00 & 2.50 & 7.50
\end{array}\right)
\]
\[
\sim\quad
\left(\begin{array}{rr|r}
1.00 & 0.00 & 1.00 \\
0.00 & 1.00 & 3.00
\end{array}\right)
\]
\[ \boxed{{x}_{1}=1.0000} \]
\[ \boxed{{x}_{2}=3.0000} \]
\noindent\rule{\linewidth}{0.4pt}

\end{document}
stderr:
status: 0
