// Declares the model classes for one nested record: a TRoot holds plain values, a Tteachers object
// and two arrays, one of them of students_Item objects. Each class can be filled from a dictionary
// and declares support for secure coding and copying.
@interface students_Item : NSObject <NSSecureCoding, NSCopying>
{
    NSString* _name;
    int _age;
    NSString* _address;
    NSString* _gender;
    NSArray* _subjects;
}

@property (nonatomic, strong) NSString* name;
// A plain int has no nil, so an age of 0 and an age never set look the same to a reader.
@property (nonatomic, assign) int age;
@property (nonatomic, strong) NSString* address;
@property (nonatomic, strong) NSString* gender;
@property (nonatomic, strong) NSArray* subjects;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface Tteachers : NSObject <NSSecureCoding, NSCopying>
{
    NSString* _math;
    NSString* _english;
}

@property (nonatomic, strong) NSString* math;
@property (nonatomic, strong) NSString* english;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject <NSSecureCoding, NSCopying>
{
    NSString* _term;
    int _grade;
    int _class;
    Tteachers* _teachers;
    NSArray* _slogans;
    NSArray* _students; // array of students_Item
}

@property (nonatomic, strong) NSString* term;
@property (nonatomic, assign) int grade;
@property (nonatomic, assign) int class;
@property (nonatomic, strong) Tteachers* teachers;
@property (nonatomic, strong) NSArray* slogans;
@property (nonatomic, strong) NSArray* students; // array of students_Item

- (id)initWithDictionary:(NSDictionary*)dict;

@end

